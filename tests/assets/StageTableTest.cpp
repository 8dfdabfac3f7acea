/*
 * Reads the stage table and holds its rows to the limits that the constants give. The fixture
 * parses the file anew for each test. The order of the rows matters, since the checks of the keys
 * and of the rising strength both walk from top to bottom.
 */
#include "AssetFiles.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

namespace {

constexpr int kStages = 999;
constexpr int kWaves = 10;
constexpr int kFirstMonster = 51;
constexpr int kLastMonster = 86;

class StageTable : public testing::Test {
protected:
    const rapidjson::Document table = readTable("data/stageInfoData.json");
};

TEST_F(StageTable, HasEveryWaveOfEveryStageInOrder) {
    ASSERT_EQ(table.Size(), kStages * kWaves);
    // Row 25 must be 3_06, since 25 / 10 + 1 is 3 and 25 % 10 + 1 is 6.
    for (int row = 0; row < kStages * kWaves; ++row)
        ASSERT_EQ(textOf(table[row], "stageKey"), fmt::format("{}_{:02}", row / kWaves + 1, row % kWaves + 1));
}

TEST_F(StageTable, NamesOnlyMonstersAndAllOfThem) {
    std::set<int> met;
    for (const auto& row : table.GetArray()) {
        met.insert(numberOf(row, "monsterIndex1"));
        if (const int second = numberOf(row, "monsterIndex2"); second != 0)
            met.insert(second);
    }
    // The set is sorted and holds no duplicates, so the right first, last and count of 36 leave no
    // room for a gap.
    EXPECT_EQ(*met.begin(), kFirstMonster);
    EXPECT_EQ(*met.rbegin(), kLastMonster);
    EXPECT_EQ(met.size(), kLastMonster - kFirstMonster + 1);
}

TEST_F(StageTable, StrengthAndRewardsStartAboveZeroAndNeverFall) {
    for (const char* member : {"hp", "att", "rewardFunds", "rewardOrbs"}) {
        // Starting at 1 rejects a zero in the first row; equal neighbours pass.
        int before = 1;
        for (const auto& row : table.GetArray()) {
            ASSERT_GE(numberOf(row, member), before) << member << " of " << textOf(row, "stageKey");
            before = numberOf(row, member);
        }
    }
}

TEST_F(StageTable, OnlyTheLastWaveIsABoss) {
    for (const auto& row : table.GetArray()) {
        const std::string key = textOf(row, "stageKey");
        const int rate = numberOf(row, "bossMulRate");
        ASSERT_TRUE(key.ends_with("_10") ? rate > 1 : rate == 1) << key;
    }
}

} // namespace
