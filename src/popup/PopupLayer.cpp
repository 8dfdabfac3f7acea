/*
 * Supplies the frame that the windows share: a full-screen blocker, a box that drops in, buttons
 * that fall silent on closing, and the slide out. A window is built with addBlocker() and one of
 * the box functions, and ends in removePopLayer(), which sets `isClosing`. From then on
 * whileOpen() swallows presses until the layer removes itself.
 */
#include "popup/PopupLayer.h"

#include "battle/UnitAnimations.h"
#include "engine/actions/Actions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "state/Sounds.h"

namespace game {

namespace {

// A dropping box goes 10 too low and springs back. On closing, it dips by the same amount before
// it leaves.
constexpr Vec2 kOvershoot{0, -10};
constexpr float kSlideTime = 0.4f;
constexpr float kBounceTime = 0.1f;

} // namespace

Handle<PopupLayer> PopupLayer::makeWindow() {
    spriteFrames().addSheet(kBattleSheet);
    return make<PopupLayer>();
}

Action PopupLayer::dropTo(Vec2 place) {
    return sequence(moveTo(kSlideTime, place + kOvershoot), moveTo(kBounceTime, place));
}

// A window that must not close on a tap still gets a button here, with a callback that does
// nothing. Storing it in `blankBG` is also what makes blocksTouches() true.
void PopupLayer::addBlocker(const Blocker& blocker) {
    const MenuCallback onTap =
        handler(this, blocker.closesWindow ? &PopupLayer::removeSelfPopCallback : &PopupLayer::blankCallBack);
    blankBG = addWindowButton(*addMenu(*this, {0, 0}, 2), {"blackBG.png"}, onTap,
                              {.scale = blocker.scale, .opacity = blocker.fromOpacity});
    blankBG->runAction(fadeTo(kSlideTime, blocker.toOpacity));
}

void PopupLayer::addBox(const Box& box) {
    popBox = addSprite(*this, box.image, {.at = kAboveScreen, .z = box.z, .opacity = box.opacity});
}

void PopupLayer::dropBoxIn(const Box& box) {
    addBox(box);
    popBox->runAction(dropTo({0, 0}));
}

void PopupLayer::dropBoxInThenReady(const Box& box) {
    addBox(box);
    // The window becomes ready only once the box has landed, after 0.5 s. Closing stops the box's
    // actions, so a late call cannot set `isReady` again.
    popBox->runAction(sequence(dropTo({0, 0}), call([this] { isReady = true; })));
}

// A window that is sliding out can still be hit, but by then its opener has moved on.
MenuCallback PopupLayer::whileOpen(MenuCallback callback) {
    // `isClosing` is looked at on each press, not when the button is made. An empty callback is
    // accepted and ignored.
    return [this, callback = std::move(callback)](MenuItem* sender) {
        if (!isClosing && callback)
            callback(sender);
    };
}

MenuItem* PopupLayer::addWindowButton(Menu& menu, const ButtonImages& images, MenuCallback callback,
                                      const Placement& placement) {
    return addButton(menu, images, whileOpen(std::move(callback)), placement);
}

void PopupLayer::removePopLayer() {
    // A second call must not restart the slide or queue another removal.
    if (isClosing)
        return;
    isClosing = true;
    isReady = false;
    isInvenPop = isInvenActive = false;
    // It slides out as it was, even when the language changes under it, since the new language's font may lack the
    // letters of its captions.
    keepFonts(*this);

    if (blankBG) {
        blankBG->stopAllActions();
        blankBG->runAction(fadeTo(0.2f, 0));
    }
    // Either may be missing: a banner comes without a box, and the banner may already be gone.
    // While the reward box replaces its banner, both can be there. Their running actions are
    // stopped first so that a drop still under way does not pull against the slide.
    for (Sprite* shown : {popBox, bannerSpr.get()}) {
        if (!shown)
            continue;
        shown->stopAllActions();
        shown->runAction(sequence(moveTo(kBounceTime, kOvershoot), moveTo(kSlideTime, kAboveScreen)));
    }
    // Waits exactly as long as the slide takes, 0.5 s, so nothing disappears while still in view.
    runAction(sequence(delay(kBounceTime + kSlideTime), removeSelf()));
}

// Closes through the owner, so that it also forgets the window. This works only while the layer is
// a direct child of a PopupOwner; under another parent the window stays.
void PopupLayer::removeSelfPopCallback() {
    playSound(kClickSound);
    isInvenPop = isInvenActive = false;
    if (auto* screen = dynamic_cast<PopupOwner*>(getParent()))
        screen->removePop();
}

// Closes the window directly, without telling the owner.
void PopupLayer::removePopCallback() {
    playSound(kClickSound);
    removePopLayer();
}

} // namespace game
