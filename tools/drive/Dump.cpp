/*
 * Writes the game's state as JSON from a table of named sections, each with a function that writes
 * its value. The whole dump runs through the table in order, while a lookup writes a single
 * section, parses it back and walks the rest of the path through the result. Both use the same
 * writers, so a looked-up value agrees with the dump. The JSON wrapper also tracks where it is, so
 * that an error can name the value that could not be written.
 */
#include "drive/Dump.h"

#include "drive/PlayerFields.h"
#include "drive/Session.h"
#include "drive/Survey.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

#include <charconv>
#include <fmt/core.h>
#include <fstream>
#include <rapidjson/document.h>
#include <rapidjson/writer.h>
#include <unistd.h>

namespace drive {

namespace {

// Keeps a stack of steps beside the writer's own nesting: array and object push one on entry and
// pop it on exit. A callback has to leave the stack as it found it, or later paths would name the
// wrong place.
class Json {
public:
    // `root` names what is written, for a value that JSON cannot hold, when it is not the whole dump.
    explicit Json(std::string_view root = {}) {
        // In the whole dump the outer object's step carries the section's name. A section written
        // alone has no such object, so this step stands in and errors read the same.
        if (!root.empty())
            steps.push_back({.name = root});
    }

    template <class Value>
    void write(const Value& value) {
        // The order of the cases matters: bool is arithmetic too and would come out as 0 or 1, and
        // a string has begin() and would come out as an array of characters.
        if constexpr (std::is_same_v<Value, bool>) {
            writer.Bool(value);
        } else if constexpr (std::is_arithmetic_v<Value>) {
            number(static_cast<double>(value));
        } else if constexpr (std::is_convertible_v<Value, std::string_view>) {
            writer.String(std::string(value).c_str());
        } else if constexpr (requires { value.begin(); }) {
            array(value, [&](const auto& element) { write(element); });
        } else {
            // The value is const here, but fields takes its record by a mutable reference, so it
            // gets a copy.
            Value copy = value;
            fields(copy);
        }
    }

    template <class Value>
    void member(std::string_view name, const Value& value) {
        key(name);
        write(value);
    }

    template <class Record>
    void fields(Record& record) {
        object([&] { forEachField(record, [&](const char* name, const auto& field) { member(name, field); }); });
    }

    template <class Range, class WriteElement>
    void array(const Range& range, WriteElement writeElement) {
        writer.StartArray();
        steps.emplace_back();
        for (const auto& element : range) {
            writeElement(element);
            // The index moves on after the element is written, so during the write it is that
            // element's own position.
            ++steps.back().index;
        }
        steps.pop_back();
        writer.EndArray();
    }

    template <class WriteMembers>
    void object(WriteMembers writeMembers) {
        writer.StartObject();
        steps.emplace_back();
        writeMembers();
        steps.pop_back();
        writer.EndObject();
    }

    // Needs an open object, whose step it renames. The step keeps a view and no copy, so the name
    // has to outlive the writing. The length is passed because a view need not end in a zero.
    void key(std::string_view name) {
        steps.back().name = name;
        writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
    }
    void null() { writer.Null(); }
    std::string text() const { return buffer.GetString(); }

private:
    // Infinity and NaN throw, as JSON has no form for them. Whole values are written without a
    // fraction, so 3.0 becomes 3. Others are rounded to thousandths: 2.34567 becomes 2345.67, then
    // 2346, then 2.346. The test for whole values comes before the rounding, so 2.9999 is written
    // as 3.0.
    void number(double value) {
        if (!std::isfinite(value))
            throw std::runtime_error(fmt::format("{} is {}", path(), value));
        if (const auto whole = saturate<std::int64_t>(value); static_cast<double>(whole) == value)
            writer.Int64(whole);
        else
            writer.Double(std::abs(value) < kWholeFrom ? std::round(value * 1000) / 1000 : value);
    }

    // The dump's path to the value being written, as a script names it.
    std::string path() const {
        // A step without a name shows its index, so element 26 of a member "unitLevel" in the
        // section "player" gives "player.unitLevel.26".
        std::string text;
        for (const Step& step : steps)
            text += fmt::format("{}{}", text.empty() ? "" : ".",
                                step.name.empty() ? std::to_string(step.index) : std::string(step.name));
        return text;
    }

    // A member by its name, or an element, which has none, by its index. The names are those that the dump's code
    // spells out, which outlive it.
    struct Step {
        std::string_view name;
        std::size_t index = 0;
    };
    std::vector<Step> steps;

    // Every double from here on is whole, and a thousand times one may be infinite, which JSON cannot write.
    static constexpr double kWholeFrom = 0x1p52;

    // The buffer is declared before the writer because members are initialised in that order and
    // the writer takes the buffer.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};

// Adds two members, so the caller must have an object open.
void writeCentre(Json& json, const Node& node) {
    json.member("x", node.centreOnScreen().x);
    json.member("y", node.centreOnScreen().y);
}

// Without user data the section is null, and a longer path into it then looks up as "null" and
// does not throw.
void writePlayer(Json& json, Session& /*session*/) {
    if (UserData::exists())
        json.fields(*UserData::getInstance());
    else
        json.null();
}

// Transparent labels and those off screen are listed too. Font and size appear for a Label alone;
// for another text node a path to them gives "null".
void writeLabels(Json& json, Session& /*session*/) {
    json.array(shownNodes<TextNode>(), [&](const TextNode* label) {
        json.object([&] {
            json.member("text", label->getString());
            writeCentre(json, *label);
            if (const auto* lettered = dynamic_cast<const Label*>(label)) {
                json.member("font", lettered->getFontFile());
                json.member("size", lettered->getFontSize());
            }
        });
    });
}

void writeButtons(Json& json, Session& /*session*/) {
    json.array(shownNodes<MenuItem>(), [&](const MenuItem* button) {
        json.object([&] {
            json.member("image", button->imageName());
            writeCentre(json, *button);
            json.member("enabled", button->isEnabled());
        });
    });
}

// Empty outside the battle.
template <class Member>
std::vector<Handle<Member>> roster(std::vector<Handle<Member>> BattleBoard::*which) {
    // The list is returned by value, so a caller can filter it without changing the board.
    const BattleBoard* board = findBoard();
    return board ? board->*which : std::vector<Handle<Member>>{};
}

// The list is a template argument so that each instance is a plain function that fits
// Section::write. Units that are not present are dropped first, so "enemies.0" is the first
// present one and not necessarily the board's first.
template <std::vector<Handle<Unit>> BattleBoard::*which>
void writeUnits(Json& json, Session& /*session*/) {
    std::vector<Handle<Unit>> units = roster(which);
    std::erase_if(units, [](const Unit* unit) { return !isPresent(unit); });
    json.array(units, [&](const Unit* unit) {
        json.object([&] {
            json.member("kind", unit->kind);
            json.member("level", unit->level);
            json.member("hp", unit->hp);
            json.member("maxHp", unit->maxHp);
            json.member("attack", unit->attack);
            json.member("alive", unit->alive);
        });
    });
}

// Takes the whole list, without the presence filter that writeUnits applies.
void writeFlyers(Json& json, Session& /*session*/) {
    json.array(roster(&BattleBoard::airPlanes), [&](const AirPlane* flyer) {
        json.object([&] {
            json.member("kind", flyer->kind);
            json.member("hp", flyer->hp);
        });
    });
}

void writeLoot(Json& json, Session& /*session*/) {
    json.object([&] {
        json.member("coins", roster(&BattleBoard::coins).size());
        json.member("orbs", roster(&BattleBoard::orbs).size());
        json.member("boxes", roster(&BattleBoard::rewardBoxes).size());
    });
}

void writeAudio(Json& json, Session& session) {
    const platform::RecordingAudio& audio = session.machine().audio;
    json.object([&] {
        json.member("music", audio.music);
        json.member("musicVolume", audio.musicVolume);
        json.member("musicPaused", audio.musicPaused);
        json.member("effectsPlayed", audio.effectsPlayed());
    });
}

void writeTrips(Json& json, Session& session) {
    json.object([&] {
        json.member("checked", session.trips().count().checked);
        json.member("inReel", session.trips().count().inReel);
    });
}

// The latest calls, each as its method and arguments with blanks between.
void writeHostCalls(Json& json, Session& session) {
    json.array(session.machine().java.calls, [&](const JavaCall& call) {
        std::string line = call.method;
        for (const JavaCall::Argument& argument : call.arguments)
            line += std::visit([](const auto& value) { return fmt::format(" {}", value); }, argument);
        json.write(line);
    });
}

// A plain function pointer suffices, since the lambdas in the table capture nothing.
struct Section {
    const char* name;
    void (*write)(Json&, Session&);
};

// The names are the first steps of lookup paths and the order is that of the dump. The size must
// match the entries: a spare one would hold null pointers, which the dump would follow.
constexpr std::array<Section, 20> kSections{{
    {"scene", [](Json& json, Session& session) { json.write(session.sceneName()); }},
    {"time", [](Json& json, Session& session) { json.write(session.time()); }},
    {"nodes", [](Json& json, Session&) { json.write(Node::liveCount()); }},
    {"drawCalls", [](Json& json, Session& session) { json.write(session.drawList().batches().size()); }},
    {"paused", [](Json& json, Session&) { json.write(director().isPaused()); }},
    {"fading", [](Json& json, Session&) { json.write(director().isChangingScene()); }},
    {"dungeon", [](Json& json, Session&) { json.write(isInDungeon()); }},
    {"bossSkipped", [](Json& json, Session&) { json.write(findBattle() && findBattle()->isBossSkipped); }},
    {"language", [](Json& json, Session&) { json.write(DataManager::getInstance()->localType); }},
    {"player", writePlayer},
    {"labels", writeLabels},
    {"buttons", writeButtons},
    {"enemies", writeUnits<&BattleBoard::enemies>},
    {"fieldUnits", writeUnits<&BattleBoard::fieldUnits>},
    {"flyers", writeFlyers},
    {"loot", writeLoot},
    {"audio", writeAudio},
    {"links", [](Json& json, Session& session) { json.write(session.machine().device.openedUrls); }},
    {"hostCalls", writeHostCalls},
    {"trips", writeTrips},
}};

// The first two fields of statm are the total and the resident size in pages; 25600 pages of 4096
// bytes give 100. If the file cannot be read, the result is 0.
double residentMegabytes() {
    std::ifstream pages("/proc/self/statm");
    double total = 0;
    double resident = 0;
    pages >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// Null where there is no such member or element.
const rapidjson::Value* stepInto(const rapidjson::Value& value, std::string_view step) {
    if (value.IsObject()) {
        const auto member = value.FindMember(std::string(step).c_str());
        return member == value.MemberEnd() ? nullptr : &member->value;
    }
    if (!value.IsArray() || value.Empty())
        return nullptr;
    // The index starts out of range, and from_chars leaves it alone when the step does not begin
    // with a number. With four elements "last" stays 3, "2" becomes 2, and "7" and "other" lead
    // nowhere. An empty array has returned already, as its size less one would wrap round.
    rapidjson::SizeType index = step == "last" ? value.Size() - 1 : value.Size();
    std::from_chars(step.data(), step.data() + step.size(), index);
    return index < value.Size() ? &value[index] : nullptr;
}

} // namespace

std::string dump(Session& session) {
    Json json;
    json.object([&] {
        for (const Section& section : kSections) {
            json.key(section.name);
            section.write(json, session);
        }
    });
    return json.text();
}

std::string lookUp(Session& session, std::string_view path) {
    // It differs from run to run, so the dump leaves it out.
    if (path == "memory")
        return fmt::format("{:.1f}", residentMegabytes());

    // takePathStep also removes the step from the path, which is how the loop below comes to its
    // end.
    const std::string_view name = takePathStep(path);
    const auto* section = std::ranges::find(kSections, name, &Section::name);
    if (section == kSections.end())
        throw std::runtime_error(fmt::format("the dump has no \"{}\"", name));
    Json json(section->name);
    section->write(json, session);
    rapidjson::Document document;
    // Full precision makes the parsed number the one that was written; the faster default may be
    // off in the last digits.
    document.Parse<rapidjson::kParseFullPrecisionFlag>(json.text().c_str());

    const rapidjson::Value* value = &document;
    while (value && !path.empty()) {
        const std::string_view step = takePathStep(path);
        // The size ends the lookup, and what follows in the path is ignored. On an object "count"
        // is an ordinary member name.
        if (step == "count" && value->IsArray())
            return std::to_string(value->Size());
        value = stepInto(*value, step);
    }
    if (!value)
        return "null";
    // Strings come back without quotes, so that a condition can compare them with a plain word.
    if (value->IsString())
        return value->GetString();
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    value->Accept(writer);
    return text.GetString();
}

} // namespace drive
