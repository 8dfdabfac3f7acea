/*
 * Turns the JSON text of the stage and string tables into maps, and forms the keys that name stage
 * rows. Each parser gives forEachRow a lambda, which receives a Row for one object at a time and
 * stores what it reads. The first bad row throws through the parser, so a caller gets a whole
 * table or none.
 */
#include "state/Tables.h"

#include "engine/core/Json.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace game {

namespace {

// One object of a table, which knows where it stands so that it can say so.
struct Row {
    // The file name and the object are borrowed, so a Row must not outlive the document that
    // forEachRow holds.
    std::string_view file;
    int number;
    const rapidjson::Value& object;

    [[noreturn]] void fail(std::string_view problem) const {
        throw std::runtime_error(fmt::format("{}: row {}: {}", file, number, problem));
    }

    int integer(const char* name) const { return member<int>(name, "a 32-bit whole number"); }
    std::string text(const char* name) const { return member<std::string>(name, "a string"); }

    template <class T>
    T member(const char* name, std::string_view expected) const {
        // Value-initialised because a missing member leaves it untouched: it then reads as 0 or an
        // empty string.
        T value{};
        if (!json::read(object, name, value))
            fail(fmt::format("\"{}\" is not {}", name, expected));
        return value;
    }
};

template <class Use>
void forEachRow(std::string_view file, std::string_view text, Use use) {
    rapidjson::Document document;
    if (const std::string problem = json::parse(document, text); !problem.empty())
        throw std::runtime_error(fmt::format("{}: {}", file, problem));
    if (!document.IsArray() || document.Empty())
        throw std::runtime_error(fmt::format("{}: it is not an array of one or more rows", file));

    int number = 0;
    for (const rapidjson::Value& object : document.GetArray()) {
        // Rows are numbered from 1 in messages, in the order of the array.
        const Row row{file, ++number, object};
        if (!object.IsObject())
            row.fail("it is not an object");
        use(row);
    }
}

} // namespace

std::string wrappedStageKey(int stage, int wave) {
    constexpr int kLastTableStage = kStagesPerCycle - 1;
    // Stages up to 999 keep their number. Stage 1000 gives 1000 % 999 = 1, so its wave 3 has the
    // key "1_03".
    const int tableStage = stage <= kLastTableStage ? stage : stage % kLastTableStage;
    // The lower bound also turns stage 0 or a negative stage into 1.
    return fmt::format("{}_{:02}", std::max(tableStage, 1), wave);
}

StageTable parseStageTable(std::string_view json) {
    StageTable table;
    forEachRow(kStageTableFile, json, [&](const Row& row) {
        const StageInfo info{.stageKey = row.text("stageKey"),
                             .stageIndex = row.integer("stageIndex"),
                             .stageLevel = row.integer("stageLevel"),
                             .bossMulRate = row.integer("bossMulRate"),
                             .limitTime = row.integer("limitTime"),
                             .monsterIndex1 = row.integer("monsterIndex1"),
                             .monsterIndex2 = row.integer("monsterIndex2"),
                             .hp = row.integer("hp"),
                             .att = row.integer("att"),
                             .rewardFunds = row.integer("rewardFunds"),
                             .rewardOrbs = row.integer("rewardOrbs")};
        // A later row with the same stageKey replaces the earlier one.
        table.insert_or_assign(info.stageKey, info);
    });
    return table;
}

StringTable parseStringTable(std::string_view json) {
    StringTable table;
    forEachRow(kStringTableFile, json, [&](const Row& row) {
        // Creates the entry, or reuses the one of a repeated index, whose five texts are then all
        // overwritten.
        LocalString& texts = table[row.integer("index")];
        texts.en = row.text("en");
        texts.kr = row.text("kr");
        texts.jp = row.text("jp");
        texts.id = row.text("id");
        texts.th = row.text("th");
    });
    return table;
}

} // namespace game
