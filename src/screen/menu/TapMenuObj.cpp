/*
 * Builds the frame that the row kinds share and supplies the parts from which their own build
 * methods are assembled. init() makes the bar, the glows and the button menu, then runs the build
 * method for menuType, and sets the look last, when the widgets exist. The adding methods store
 * widgets in fields that the showing and flashing methods write to, so a kind has to add a part
 * before it shows it.
 */
#include "screen/menu/TapMenuObj.h"

#include "battle/BattleBoard.h"
#include "engine/actions/Actions.h"
#include "screen/BattleScene.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/RowParts.h"
#include "screen/menu/ScrollMenu.h"
#include "state/Sounds.h"
#include "state/TextIds.h"

namespace game {

namespace {

constexpr float kFullGaugeScale = 3.9f;
constexpr Color3B kNoticeColor{255, 132, 0};
constexpr float kNoticeFade = 0.3f;
constexpr int kNoticeStripOpacity = 230;
constexpr int kStarCount = 10;
constexpr float kRowReach = 120; // No part of a row lies further above or below its origin.

} // namespace

// A row is usable only after init(): until then menuBar and the other widgets are null.
Handle<TapMenuObj> TapMenuObj::createWithIndex(BattleMenu& menu, RowKind kind, int index) {
    Handle<TapMenuObj> row = make<TapMenuObj>(menu, kind, index);
    row->init();
    return row;
}

// Copies the battleScene pointer of the menu, so the menu must have it before it makes rows.
TapMenuObj::TapMenuObj(BattleMenu& menu, RowKind kind, int index)
    : menuType(kind), menuIndex(index), battleMenu(&menu), battleScene(menu.battleScene) {}

bool TapMenuObj::init() {
    // Comes first, because barCentre() measures this sprite and the button menu hangs on it.
    menuBar = addSprite(*this, "battle_menu_bar.png", {.anchor = kUpperCentre, .z = 1});
    const auto addGlow = [this](std::string_view frameName, int z) {
        return addSprite(*this, frameName,
                         {.anchor = kUpperCentre, .z = z, .scale = {8, 1}, .opacity = 0, .blend = Blend::Additive});
    };
    glowSprite = addGlow("battle_menu_glow.png", 100);
    glowSprite3 = addGlow("battle_menu_glow3.png", 101);
    buttonMenu = addRowMenu(barCentre(), 10);

    switch (menuType) {
    case kHeroRowKind: buildHero(); break;
    case kMagicRowKind: buildMagic(); break;
    case kAchievementRowKind: buildAchievement(); break;
    case kCubeRowKind: buildCube(); break;
    case kShopRowKind: buildShopItem(); break;
    case kHammerRowKind: buildHammer(); break;
    case kClaimAllRowKind: buildClaimAll(); break;
    case kCrystalRowKind: buildCrystalBar(); break;
    }
    visibleUpdate();
    return true;
}

// Most rows are parked beside the screen or scrolled out of it, and together they are most of the scene's nodes.
void TapMenuObj::visit(DrawList& list, const Transform& parentToScreen, Tint inherited) {
    const Vec2 origin = parentToScreen.apply(getPosition());
    // With a designHeight of 1136, a row is drawn while its origin has a positive x and a y
    // between -120 and 808. A skipped row skips its children too.
    if (origin.x > 0 && origin.y > -kRowReach && origin.y < dataManager->designHeight / 2 + 2 * kRowReach)
        Node::visit(list, parentToScreen, inherited);
}

// `isTouchAboveList` knows only the latest finger, so the menus of a list's rows also judge each finger for themselves.
Menu* TapMenuObj::addRowMenu(Vec2 at, int z) {
    auto* menu = addMenu<ScrollMenu>(*menuBar, at, z);
    // The kinds that fill a tab are numbered 0 to 4 and the others from 11, so this picks the rows
    // of a list. The others get no such test.
    if (menuType <= kShopRowKind)
        menu->isHiddenAt = [this](Vec2 point) { return !battleMenu->showsListAt(point.y); };
    return menu;
}

void TapMenuObj::addFace(std::string_view frameName, int z) {
    faceSprite = addSprite(*menuBar, frameName, {.at = barCentre() + Vec2{0, 2}, .z = z});
}

void TapMenuObj::addGaugeBar() {
    gaugeSprite = addGaugeFill(*menuBar, {0, 3}, 0);
}

void TapMenuObj::showGauge(float share) {
    // A share of 0.5 gives a scale of 1.95, and beyond 1 the bar stays at 3.9.
    gaugeSprite->setScaleX(std::clamp(share, 0.0f, 1.0f) * kFullGaugeScale);
}

void TapMenuObj::addUpgradeButton(Vec2 at, std::string_view icon, int captionId, MenuCallback callback) {
    const PriceButton parts = addPriceButton(*buttonMenu, at, icon, captionId, std::move(callback));
    upgradeButton = parts.button;
    upgradeIcon = parts.icon;
    upgradeCostLabel = parts.cost;
    upgradeTitleLabel = parts.title;
}

void TapMenuObj::addChargeTime(Vec2 at) {
    addSprite(*menuBar, "reBG.png", {.at = at + Vec2{6, 12}, .z = 6});
    timeLabel =
        addLabel(*menuBar, "0.0 sec", {.size = 12, .anchor = kLowerLeft, .at = at, .z = 7, .color = kStatAmber});
}

// A refusal is written across the row's buttons, on a dark strip that hides their captions.
void TapMenuObj::addNotice(int textId, float fontSize, float rise) {
    const Vec2 at = barCentre() + Vec2{0, rise};
    // Strip and text start transparent, and flashNotice() brings up both with the same fade times.
    noticeStrip = addSprite(*menuBar, "blackBG.png", {.at = at, .z = 60, .scale = {6, 0.45f}, .opacity = 0});
    noticeLabel = addLabel(
        *menuBar, localText(textId),
        {.size = fontSize, .box = centredIn({600, 100}), .at = at, .z = 61, .color = kNoticeColor, .opacity = 0});
}

void TapMenuObj::flashNotice() {
    flashRefusal(*noticeLabel, kNoticeFade, kNoticeFade);
    flash(*noticeStrip, kNoticeFade, kNoticeFade, kNoticeStripOpacity);
}

void TapMenuObj::addStars(float y) {
    // The stars run from x = 208 to 208 + 24 * 9 = 424. A second call would append ten more, while
    // showStars() paints the first ten.
    for (int i = 0; i < kStarCount; ++i)
        stars.push_back(addSprite(*menuBar, "stageStarSpr.png", {.at = {static_cast<float>(208 + 24 * i), y}, .z = 4}));
}

// At menuLevel 3 the stars 0 to 2 are lit, and from 10 up all of them.
void TapMenuObj::showStars() {
    for (int i = 0; i < kStarCount; ++i)
        stars[i]->setColor(litOr(i < menuLevel, kBlack));
}

void TapMenuObj::showGlowEffect() {
    // Ends a flash that is still running, so that two fades do not compete for the opacity.
    glowSprite->stopAllActions();
    glowSprite->setOpacity(0);
    glowSprite->runAction(sequence(fadeIn(0.2f), fadeOut(1.0f)));

    const float edge = dataManager->designWidth / 2;
    // A new sprite for each call. With a designWidth of 640 its right edge sweeps from -320 to
    // 420, and removeSelf() keeps spent ones from piling up.
    addSprite(*this, "battle_menu_glow2.png",
              {.anchor = kUpperRight, .at = {-edge, 0}, .z = 101, .blend = Blend::Additive})
        ->runAction(sequence(together(moveTo(0.5f, {edge + 100, 0}), fadeTo(0.5f, 50)), removeSelf()));
}

void TapMenuObj::visibleUpdate() {
    // The look changes here outside refresh(), so the remembered one no longer tells what is on
    // screen. Without the reset, refresh() could find nothing new and paint nothing.
    shownLook.reset();
    if (menuType == kHeroRowKind)
        showHeroOpened();
    else if (menuType == kMagicRowKind)
        showMagicOpened();
}

// Meant for a hero or a magic, as any other kind would take the path of a magic. openPrice must be
// set before, and for a hero also unit, which gives the name in the message.
void TapMenuObj::setOpenReadyState() {
    isOpenReady = true;
    shownLook.reset();
    const bool isHero = menuType == kHeroRowKind;
    if (isHero)
        showHeroReady();

    // A hero is hired with the summon button, and a magic is bought with its only one.
    Sprite* icon = isHero ? joinIcon : upgradeIcon;
    TextLabel* title = isHero ? joinTitleLabel : upgradeTitleLabel;
    setAffordable(isHero ? *joinButton : *upgradeButton, *icon, true);
    icon->setVisible(true);
    (isHero ? joinCostLabel : upgradeCostLabel)->setString(BattleBoard::convertNumber(openPrice));
    title->setString(localText(text::kUnlock));
    title->setColor(kUnlockCaptionColor);

    battleScene->updateAlarmIcon(menuType, 1);
    battleMenu->updateMessageString(localText(text::kLogAvailable, isHero ? unit->displayName : menuName));
}

bool TapMenuObj::takesPress() const {
    return !dataManager->paused && !battleMenu->isTouchAboveList && !battleMenu->isMenuDown;
}

void TapMenuObj::infoCallback() {
    if (!takesPress())
        return;
    playSound(kClickSound);
    // Magics are shifted by kMagicInfoBase because they share the numbering of the info popups
    // with heroes: magic 1 and hero 1 both have menuIndex 1.
    battleScene->showInfoPop(menuType == kMagicRowKind ? kMagicInfoBase + menuIndex : menuIndex);
}

} // namespace game
