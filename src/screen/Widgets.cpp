#include "screen/Widgets.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Animation.h"
#include "state/Sounds.h"

namespace game {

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

void flashRefusal(Label& notice, float fadeInSeconds, float fadeOutSeconds) {
    notice.stopAllActions();
    notice.setOpacity(0);
    notice.runAction(sequence(fadeIn(fadeInSeconds), delay(2.0f), fadeOut(fadeOutSeconds)));
    playSound(kCancelSound);
}

} // namespace game
