/*
 * Builds and animates small shared pieces of the screen; the endless or timed actions run on the
 * nodes themselves, so callers need not update them.
 */
#include "screen/Widgets.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Animation.h"
#include "state/Sounds.h"

namespace game {

// Anchored at its lower left, so a change of x scale moves only the right end.
Sprite* addGaugeFill(Node& parent, Vec2 at, float scaleX) {
    Sprite* fill = addSprite(parent, "cooltimeEff_01.png",
                             {.anchor = kLowerLeft, .at = at, .z = 10, .scale = {scaleX, 1}, .opacity = 180});
    fill->runAction(forever(animate(Animation::fromFrames("cooltimeEff_%02d.png", 1, 31, kSpriteFrameTime))));
    return fill;
}

Action beckon() {
    return forever(sequence(scaleTo(0.5f, 1.05f), scaleTo(0.5f, 0.95f)));
}

void sinkWhenPressed(MenuItemSprite& button) {
    button.getSelectedImage()->setPosition({1, -1});
}

// Stopping the old actions lets a repeated call start afresh instead of fighting the earlier fade.
// The node stays in place, transparent, for the next use.
void flash(Node& node, float fadeInSeconds, float fadeOutSeconds, int opacity) {
    node.stopAllActions();
    node.setOpacity(0);
    node.runAction(sequence(fadeTo(fadeInSeconds, opacity), delay(2.0f), fadeOut(fadeOutSeconds)));
}

void flashRefusal(Label& notice, float fadeInSeconds, float fadeOutSeconds) {
    flash(notice, fadeInSeconds, fadeOutSeconds, kOpaque);
    playSound(kCancelSound);
}

} // namespace game
