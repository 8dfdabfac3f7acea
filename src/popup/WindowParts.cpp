/*
 * Adds two ready-made pieces to a parent: a two-state switch and a looping cube sprite.
 */
#include "popup/WindowParts.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Animation.h"
#include "engine/assets/SpriteFrameCache.h"

namespace game {

MenuItemToggle* addAutoSwitch(Menu& menu, bool isOn, MenuCallback callback, const Placement& placement) {
    MenuItemToggle* toggle =
        addToggle(menu, {"toggle_btn_on.png"}, {"toggle_btn_off.png"}, std::move(callback), placement);
    toggle->setSelectedIndex(isOn ? 0 : 1);
    return toggle;
}

void addTurningCube(Node& parent, Placement placement) {
    // One round of the frames takes 48 * 0.064 = 3.072 seconds.
    constexpr int kFrames = 48;
    constexpr float kFrameTime = 0.064f;

    spriteFrames().addSheet("ui/cube.plist");
    // The placement is a copy, so the caller's own blend stays as it was.
    placement.blend = Blend::Additive;
    addSprite(parent, "cube_01.png", placement)
        ->runAction(forever(animate(Animation::fromFrames("cube_%02d.png", 1, kFrames, kFrameTime))));
}

} // namespace game
