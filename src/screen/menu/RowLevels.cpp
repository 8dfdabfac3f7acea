/*
 * Shows the levels and prices of the hammer and the heroes, and carries out a paid upgrade of
 * either. A set unit marks a hero's row and its absence the hammer's in upgradeCallback. The
 * hammer's level caps the heroes' levels, and every upgrade ends in finishLevelChange, which
 * prices the next one.
 */
#include "battle/BattleBoard.h"
#include "screen/BattleScene.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/TapMenuObj.h"
#include "state/Sounds.h"
#include "state/TextIds.h"

namespace game {

void TapMenuObj::updateStat() {
    if (menuType == kHammerRowKind) {
        lvLabel->setString(std::to_string(userData->unitLevel[kTapHammerRow]));
        statLabel1->setString(BattleBoard::convertNumber(userData->getTapDamage()));
    } else if (unit) {
        showHeroStats();
    }
}

void TapMenuObj::updateCost() {
    if (menuType == kHammerRowKind) {
        price = userData->getUpgradeTapHammerCost(dataManager->upgradeStep);
        upgradeCostLabel->setString(BattleBoard::convertNumber(price));
    } else if (unit) {
        // Only an opened hero has upgrade and summon prices. One on offer shows openPrice on the
        // join button, and a locked one shows no price at all.
        price = isOpened ? Unit::getLevelUpgadeCost(unit->level, unit->grade, dataManager->upgradeStep) : 0;
        subPrice = isOpened ? unit->joinCost : 0;
        const bool canJoin = isOpened || isOpenReady;
        upgradeCostLabel->setString(isOpened ? BattleBoard::convertNumber(price) : "");
        joinCostLabel->setString(canJoin ? BattleBoard::convertNumber(isOpened ? subPrice : openPrice) : "");
        upgradeIcon->setVisible(isOpened);
        joinIcon->setVisible(canJoin);
    }
}

void TapMenuObj::upgradeCallback() {
    // The tap hammer stands above the list, so it takes the presses that the list's rows do not.
    const bool inReach = unit ? takesPress() : !dataManager->paused && !battleMenu->isMenuDown;
    if (!inReach || price > userData->getWarFunds())
        return;

    const int step = dataManager->upgradeStep;
    const int hammerLevel = userData->unitLevel[kTapHammerRow];
    // The whole step must fit under the hammer's level. With the hammer at 50 and a hero at 45, a
    // step of 1 gives 46 and passes, while 10 gives 55 and is refused before any funds are taken.
    if (unit && hammerLevel < saturatingAdd(unit->level, step)) {
        flashNotice();
        return;
    }

    userData->addWarFunds(-price);
    if (unit) {
        raiseHero(step);
        battleScene->checkUnitLevelAchieve();
        finishHeroLevelUp();
    } else {
        updateLevelHammer(step);
        battleScene->updateAchieveObj(kAchieveHammerLevel, userData->unitLevel[kTapHammerRow]);
        checkUnlockUnitOpen();
    }
    playSound(kLevelUpSound);
}

void TapMenuObj::raiseHero(int levels) {
    // Levels are added one at a time through setLevelUp, and the second test keeps the cap even if
    // a caller has not checked it.
    for (int i = 0; i < levels && unit->level < userData->unitLevel[kTapHammerRow]; ++i)
        unit->setLevelUp();
    // Must be saved before checkUnlockUnitOpen, which compares the saved levels with the
    // conditions.
    userData->unitLevel[heroRow(menuIndex)] = unit->level;
}

void TapMenuObj::finishHeroLevelUp() {
    checkUnlockUnitOpen();
    checkUnlockSkillOpen();
    finishLevelChange();
}

void TapMenuObj::updateLevelHammer(int levels) {
    int& level = userData->unitLevel[kTapHammerRow];
    // Writes straight to the saved level; the sum stops at the limit instead of overflowing.
    level = saturatingAdd(level, levels);
    finishLevelChange();
}

void TapMenuObj::finishLevelChange() {
    showGlowEffect();
    updateCost();
    updateStat();
}

void TapMenuObj::checkUnlockSkillOpen() {
    for (const Skill skillId : unit->skills) {
        const SkillInfo skill = Unit::getSkillInfo(skillId);
        if (skill.openLevel != unit->level)
            continue;
        battleMenu->updateMessageString(localText(text::kLogSkillLearned, skill.name));
        battleScene->showSimplePop(localText(text::kHeroLearnedSkill, unit->displayName, skill.name), kNoticeSeconds);
        return;
    }
}

} // namespace game
