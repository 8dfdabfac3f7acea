/*
 * Builds the magic rows from a table and handles unlocking and casting. A row goes from locked to
 * on offer when its caster is hired, and to opened when unlockMagic takes the price. From then on
 * refreshMagic works out the cost of a cast and starts one by itself when the charge is full; a
 * press and a full charge both end in magicUseSkill.
 */
#include "battle/BattleBoard.h"
#include "screen/BattleScene.h"
#include "screen/menu/RowParts.h"
#include "screen/menu/TapMenuObj.h"
#include "state/Sounds.h"
#include "state/TextIds.h"

#include <fmt/format.h>

namespace game {

namespace {

// Chooses the last two arguments of togatherMagicProcess, which are always opposites: FirstOnly
// passes true and false, AllStaggered false and true.
enum class Casting { AllStaggered, FirstOnly };

struct Magic {
    UnitKind caster;
    int castersNeeded;
    int chargeGoal; // In tenths of a second.
    int unlockPrice;
    Skill skill;
    Casting casting;
};

// The order is fixed by menuIndex, which counts from 1, and by the saved magicLevel, so moving an
// entry would attach saved unlocks to another magic. The first entry needs 3 sorcerers, charges
// for 300 tenths, or 30 seconds, and costs 500 orbs to unlock.
constexpr std::array<Magic, 11> kMagics{{
    {kSorcerer, 3, 300, 500, Skill::Lightning, Casting::AllStaggered},
    {kSorcerer, 5, 600, 1200, Skill::FireWall, Casting::AllStaggered},
    {kSummoner, 4, 500, 800, Skill::FrostCard, Casting::FirstOnly},
    {kSummoner, 6, 800, 1800, Skill::DragonCard, Casting::FirstOnly},
    {kCleric, 4, 600, 1500, Skill::Protection, Casting::FirstOnly},
    {kNightmare, 5, 800, 900, Skill::Berserk, Casting::FirstOnly},
    {kPriest, 6, 800, 1800, Skill::FullHeal, Casting::FirstOnly},
    {kPriest, 8, 1000, 2800, Skill::Revival, Casting::FirstOnly},
    {kWizard, 5, 1000, 2500, Skill::Earthquake, Casting::AllStaggered},
    {kWizard, 8, 2000, 5000, Skill::FirePillars, Casting::AllStaggered},
    {kWizard, 10, 3000, 12400, Skill::Meteors, Casting::AllStaggered},
}};

} // namespace

void TapMenuObj::buildMagic() {
    // The table starts at 0 and menuIndex at 1, while kMagicNames below is read with menuIndex
    // unchanged. An index outside the table throws instead of reading past its end.
    const Magic& magic = kMagics.at(menuIndex - 1);
    magicOwnerKind = magic.caster;
    magicNeedCount = magic.castersNeeded;
    magicOpenCost = magic.unlockPrice;
    openPrice = magic.unlockPrice;
    cooltimeMax = magic.chargeGoal;
    isOpened = userData->magicLevel[menuIndex - 1] >= 1;
    menuName = localText(text::kMagicNames[menuIndex]);

    Sprite& bar = *menuBar;
    nameLabel = addLabel(bar, menuName, {.size = 20, .anchor = kLowerLeft, .at = {198, 44}, .z = 4});
    addSprite(bar, fmt::format("infoFace_{}.png", Unit::getUnitClassName(magicOwnerKind)), {.at = {210, 26}, .z = 4});
    statLabel1 = addLabel(bar, Unit::getUnitInfoName(magicOwnerKind) + localText(text::kCastersNeeded, magicNeedCount),
                          {.size = 14,
                           .thaiSize = 13,
                           .anchor = kLowerLeft,
                           .at = {290, 16},
                           .z = 4,
                           .color = kStatAmber,
                           .shadow = kNoShadow});
    statLabel2 = addLabel(
        bar, fmt::format("0/{}", magicNeedCount),
        {.size = 18, .anchor = kLowerRight, .at = {278, 14}, .z = 4, .color = kDetailGray, .shadow = kNoShadow});
    addChargeTime({488, 48});
    addGaugeBar();

    // The price stays empty here because it depends on the living casters; refreshMagic fills it
    // in once the magic is opened.
    addUpgradeButton({240, -6}, kOrbsIcon, text::kCast, handler(this, &TapMenuObj::magicUseCallback));
    infoButton = addButton(*buttonMenu, {fmt::format("magic_{:02}.png", menuIndex)},
                           handler(this, &TapMenuObj::infoCallback), {.at = {-248, -8}});
    sinkWhenPressed(*infoButton);
    lockSprite = addSprite(bar, "classLock.png", {.at = {136, 42}, .z = 11, .opacity = 150});
}

void TapMenuObj::showMagicOpened() {
    lockSprite->setVisible(!isOpened);
    infoButton->setColor(litOr(isOpened, kLockedFaceTint));
    gaugeSprite->setVisible(isOpened);
    setAffordable(*upgradeButton, *upgradeIcon, isOpened);
    upgradeIcon->setVisible(isOpened);
    upgradeTitleLabel->setColor(kWhite);
    // Only the locked texts are written here. For an opened magic the caption and the time come
    // from refreshMagic.
    if (!isOpened) {
        upgradeTitleLabel->setString(localText(text::kLocked));
        timeLabel->setString("");
    }
}

// The same button unlocks and then casts. The number of casters is not tested here: refreshMagic
// disables the button while there are too few.
void TapMenuObj::magicUseCallback() {
    if (!takesPress())
        return;
    if (isOpenReady) {
        if (openPrice <= userData->getOrbs())
            unlockMagic();
    } else if (isOpened && price <= userData->getOrbs()) {
        userData->addOrbs(-price);
        magicUseSkill();
        playSound(kSpecialUseSound);
    }
}

void TapMenuObj::unlockMagic() {
    // Both flags change before visibleUpdate so that the row is redrawn as opened. The saved level
    // of 1 is what buildMagic reads to open the row again.
    isOpenReady = false;
    isOpened = true;
    userData->addOrbs(-openPrice);
    userData->magicLevel[menuIndex - 1] = 1;
    visibleUpdate();
    playSound(kSpecialUseSound);
    battleScene->reportStanding(kAchieveMagicUnlocked);
    battleScene->updateAlarmIcon(kMagicTab, -1);
    showGlowEffect();
    infoCallback();
}

// Takes no orbs: magicUseCallback pays beforehand, and the automatic cast is free.
void TapMenuObj::magicUseSkill() {
    const Magic& magic = kMagics.at(menuIndex - 1);
    const bool singleCaster = magic.casting == Casting::FirstOnly;
    // Without this the full charge would set off another cast at the next refresh.
    cooltimeCount = 0;
    battleScene->updateAchieveObj(kAchieveMagicCast, 1);
    battleScene->board->togatherMagicProcess(magic.caster, magic.skill, singleCaster, !singleCaster);
}

} // namespace game
