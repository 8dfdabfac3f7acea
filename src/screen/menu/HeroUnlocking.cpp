/*
 * Turns locked heroes into heroes on offer once their conditions are met, and marks the rows that
 * still hold back a chosen locked hero. The first part runs after level changes; the second is
 * driven by isOpenCheck and openCheckUnit, which outlive the press that set them.
 */
#include "battle/Unit.h"
#include "screen/BattleScene.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/TapMenuList.h"
#include "screen/menu/TapMenuObj.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

// A hero without conditions passes at once, as all_of is true for an empty list.
bool meetsConditions(const Unit& hero, const UserData& player) {
    return std::all_of(hero.unlockConditions.begin(), hero.unlockConditions.end(), [&player](const auto& condition) {
        const auto& [kind, level] = condition;
        return player.unitLevel[heroRow(kind)] >= level;
    });
}

} // namespace

void TapMenuObj::checkUnlockUnitOpen() {
    for (int kind = kArcher; kind <= kWizard; ++kind) {
        int& level = userData->unitLevel[heroRow(kind)];
        TapMenuObj& row = *battleMenu->findRow(kHeroTab, kind);
        // Only the locked level goes on; otherwise each later call would throw a hired hero back
        // to level 0.
        if (level != kLockedLevel || !meetsConditions(*row.unit, *userData))
            continue;

        // This is a reference into the saved data, so the unlock is recorded here, and the unit's
        // own copy follows before updateStat reads it.
        level = 0;
        row.unit->level = 0;
        row.updateStat();
        row.setOpenReadyState();
        battleMenu->endOpenCheck();
        if (kind == kArcher)
            battleScene->advanceTutorial(kTutorialEquip, kTutorialHire);
    }
}

void TapMenuObj::openCheckCallback() {
    if (!takesPress())
        return;
    battleScene->isOpenCheck = true;
    battleMenu->openCheckUnit = unit;
    openConditionCheckProcess();
}

void TapMenuObj::openConditionCheckProcess() {
    const Unit* lockedHero = battleMenu->openCheckUnit;
    if (!battleScene->isOpenCheck || !lockedHero)
        return;
    battleMenu->tapMenuLists[kHeroTab]->resetCheckOpenConditions();
    for (const auto& [kind, level] : lockedHero->unlockConditions) {
        TapMenuObj& row = *battleMenu->findRow(kHeroTab, kind);
        // Reaching the level is enough: for a required 30, a hero at 30 gets no mark and one at 29
        // does.
        if (row.unit->level >= level)
            continue;
        row.stateLabel->setString(fmt::format("Lv  {}: {}", level, lockedHero->displayName));
        row.glowSprite3->setOpacity(kOpaque);
        row.lvLabel->setColor(kOrange);
    }
}

// Undoes the three changes openConditionCheckProcess makes to a row, so a further mark added there
// needs its reversal here.
void TapMenuObj::clearOpenCondition() {
    stateLabel->setString("");
    glowSprite3->setOpacity(0);
    lvLabel->setColor(kWhite);
}

} // namespace game
