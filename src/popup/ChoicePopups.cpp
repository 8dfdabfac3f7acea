/*
 * Fills three windows that ask the player something: the hero or magic info with its auto switch,
 * the language choice, and the rebirth confirmation. Each static function makes an empty window,
 * lets the matching init build it and hands back the handle, so the opener still has to place and
 * add it. The info switch writes straight into the owner's flags, the language choice stays in
 * `popValue`, and the rebirth window leaves the confirmed press to the opener's callback.
 */
#include "battle/BattleBoard.h"
#include "battle/Unit.h"
#include "popup/PopupLayer.h"
#include "popup/WindowParts.h"
#include "state/DataManager.h"
#include "state/TextIds.h"

#include <fmt/format.h>

namespace game {

namespace {

// The other languages are reached through the stored setting alone.
constexpr Language kOfferedLanguages[] = {kEnglish, kKorean, kJapanese};

// What the hero and magic variants hand back so that initInfo can lay out both alike. The title is
// finished text, while the other two are text ids that still have to go through localText().
struct InfoTexts {
    std::string title;
    int description;
    int switchCaption;
};

// The preview is a real Unit placed in the box, not a picture. `kind` also indexes the
// descriptions directly, so it has to be a valid hero kind.
InfoTexts addHeroPreview(Node& box, int kind, float x) {
    Unit* hero = box.addChild(create<Unit>(kind, Side::Player, 1, Vec2{x, 358}, 1, true), 3);
    hero->playStartAni({-100, -100});
    return {Unit::getUnitInfoName(kind), text::kHeroDescriptions[kind], text::kAutoJoin};
}

// `row` indexes both text tables directly and names the picture with at least two digits, so row 3
// shows magic_03.png.
InfoTexts addMagicIcon(Node& box, int row, float x) {
    addSprite(box, fmt::format("magic_{:02}.png", row), {.at = {x, 397}, .z = 3});
    return {localText(text::kMagicNames[row]), text::kMagicDescriptions[row], text::kAutoCast};
}

// Shared by the first build and by showRebirthCrystals(), so a refreshed amount is written just
// like the first one.
std::string crystalGain(int crystals) {
    return "+ " + BattleBoard::convertNumber(crystals);
}

} // namespace

Handle<PopupLayer> PopupLayer::showInfo(int id, bool /*unused*/, PopupOwner* owner) {
    Handle<PopupLayer> window = makeWindow();
    window->initInfo(id, owner);
    return window;
}

// The owner and the id are stored before anything is built, because autoFlag() needs both when the
// switch is added at the end. The owner is used unchecked there, so it must not be null.
void PopupLayer::initInfo(int id, PopupOwner* owner) {
    ownerScene = owner;
    infoId = id;
    isReady = true;

    addBlocker(kTapToCloseBlocker);
    dropBoxIn({"info_pop_box.png", 220, 2});
    Sprite& box = *popBox;
    const Size size = box.getContentSize();
    const float middle = size.width / 2;

    addSprite(box, "blackBG.png", {.at = {middle - 3, 402}, .z = 2, .scale = {3.9f, 1}, .opacity = 180});
    // The same picture squeezed to a hundredth of its height makes a thin rule between the preview
    // and the description.
    addSprite(box, "blackBG.png", {.at = {middle - 3, 290}, .z = 2, .scale = {3.9f, 0.01f}, .opacity = 180});
    // One number covers both lists: 40 is still hero kind 40, while 43 is magic row 3. Magic rows
    // count from 1, so the two ranges do not meet.
    const InfoTexts texts =
        id <= kMagicInfoBase ? addHeroPreview(box, id, middle - 4) : addMagicIcon(box, id - kMagicInfoBase, middle - 4);

    addLabel(box, texts.title,
             {.size = 24,
              .anchor = kUpperCentre,
              .at = {middle - 4, size.height - 12},
              .z = 3,
              .color = {255, 226, 67},
              .shadow = kHardShadow});
    addLabel(box, localText(texts.description),
             {.size = 16,
              .thaiSize = 14,
              .box = {{486, 274}},
              .anchor = kLowerCentre,
              .at = {middle - 4, 6},
              .z = 3,
              .color = {192, 226, 255},
              .shadow = kHardShadow});

    addLabel(box, localText(texts.switchCaption),
             {.size = 16, .anchor = kMiddleRight, .at = {middle - 20, 316}, .z = 4, .color = {182, 182, 182}});
    addAutoSwitch(*addMenu(box, {middle + 30, 314}, 4), autoFlag(),
                  whileOpen(handler(this, &PopupLayer::changeReleaseCallback)), {});
}

// Returns a reference into the owner's own storage, so reading and flipping work on the live
// setting and the window keeps no copy. The split at kMagicInfoBase has to match the one in
// initInfo, or the switch would steer another row than the one on show.
bool& PopupLayer::autoFlag() const {
    return infoId <= kMagicInfoBase ? ownerScene->heroAutoFlag(infoId)
                                    : ownerScene->magicAutoFlag(infoId - kMagicInfoBase);
}

void PopupLayer::changeReleaseCallback() {
    autoFlag() = !autoFlag();
}

Handle<PopupLayer> PopupLayer::showChangeLocal(MenuCallback cancel, MenuCallback confirm) {
    Handle<PopupLayer> window = makeWindow();
    window->initChangeLocal(std::move(cancel), std::move(confirm));
    return window;
}

// Picking a language changes only `popValue`, which starts at the current setting. Nothing here
// stores the choice, so cancelling has nothing to undo, and the confirm callback finds the pick in
// `popValue`.
void PopupLayer::initChangeLocal(MenuCallback cancel, MenuCallback confirm) {
    popValue = DataManager::getInstance()->localType;

    addBlocker({.scale = {20, 20}, .fromOpacity = 120, .toOpacity = 180});
    dropBoxInThenReady(kTextBox);

    Menu& menu = *addMenu(*popBox, {194, 254}, 2);
    for (const int language : kOfferedLanguages) {
        // The language is the tag of both the label and its menu item: markPickedLanguage()
        // compares the label's, and changeLocalCallback() reads the item's.
        const Handle<TextLabel> name =
            makeLabel(localText(text::kLanguageNames[language]), {.size = 24, .tag = language});
        // The row follows from the language's number, not from its place in the list: language 2
        // sits at -80. Two languages can therefore never share a row.
        addNode(menu, make<MenuItemLabel>(name, whileOpen(handler(this, &PopupLayer::changeLocalCallback))),
                {.at = {0, static_cast<float>(-40 * language)}, .tag = language});
        localLabels.push_back(name);
    }
    // Has to follow the loop, since it colours the labels collected there. If the stored language
    // is not among those offered, no name is yellow until one is picked.
    markPickedLanguage();

    addButtonPair(localText(text::kCancel), localText(text::kOk), std::move(cancel), std::move(confirm));
}

void PopupLayer::changeLocalCallback(MenuItem* sender) {
    popValue = sender->getTag();
    markPickedLanguage();
}

// Recolours every name instead of just the new one, so the earlier pick turns white without being
// remembered.
void PopupLayer::markPickedLanguage() {
    for (TextLabel* name : localLabels)
        name->setColor(name->getTag() == popValue ? kYellow : kWhite);
}

Handle<PopupLayer> PopupLayer::showRebirthPop(int crystals, MenuCallback confirm) {
    Handle<PopupLayer> window = makeWindow();
    window->initRebirthPop(crystals, std::move(confirm));
    return window;
}

void PopupLayer::initRebirthPop(int crystals, MenuCallback confirm) {
    addBlocker(kModalBlocker);
    dropBoxIn(kLargeBox);
    Sprite& box = *popBox;

    addTurningCube(box, {.at = {260, 445}, .z = 3});
    addSprite(box, "unitLockBG.png", {.at = {256, 352}, .z = 4, .scale = {0.95f, 0.95f}});
    addSprite(box, "add_crystal.png", {.at = {252, 350}, .z = 5});
    // Kept in a member so that showRebirthCrystals() can rewrite the amount while the window is
    // open.
    rebirthCrystalsLabel = addLabel(
        box, crystalGain(crystals),
        {.size = 24, .anchor = kMiddleLeft, .at = {240, 354}, .z = 5, .color = kCrystalBlue, .shadow = kHardShadow});
    addLabel(box, localText(text::kRebirthExplanation),
             {.size = 16, .box = {{480, 240}}, .anchor = kUpperLeft, .at = {15, 320}, .z = 3, .shadow = kHardShadow});

    Menu& menu = *addMenu(box, box.getContentSize().centre(), 6);
    // Each choice is a bar with its caption centred in it. The menu stands at the middle of the
    // box, so x values of -124 and 124 place the two bars as mirror images.
    const auto addChoice = [&](int caption, Color3B color, MenuCallback callback, float x) {
        MenuItem& button = *addWindowButton(menu, kHalfBar, std::move(callback), {.at = {x, -194}});
        const Size size = button.getContentSize();
        addLabel(button, localText(caption),
                 {.size = 24, .box = centredIn(size), .at = size.centre(), .z = 6, .color = color});
    };
    // Cancel closes through the owner, while the rebirth press only runs the opener's callback,
    // which has to close the window itself.
    addChoice(text::kCancel, kWhite, handler(this, &PopupLayer::removeSelfPopCallback), -124);
    addChoice(text::kRebirth, kCrystalBlue, std::move(confirm), 124);
}

void PopupLayer::showRebirthCrystals(int crystals) {
    // The label is null unless initRebirthPop() built this window, which is what makes the call
    // harmless on the others.
    if (rebirthCrystalsLabel)
        rebirthCrystalsLabel->setString(crystalGain(crystals));
}

} // namespace game
