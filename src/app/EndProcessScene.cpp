/*
 * Fades a logo in, holds it and fades it out, 1.8 seconds in all, and then has the director end
 * the game.
 */
#include "app/EndProcessScene.h"

#include "app/BrandScene.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layout.h"

namespace game {

Handle<Scene> EndProcessScene::createScene() {
    return Scene::holding<EndProcessScene>("closing");
}

bool EndProcessScene::init() {
    Sprite* logo = addImage(*this, kMakerLogo, {.at = getContentSize().centre(), .opacity = 0});
    logo->runAction(sequence(fadeIn(0.4f), delay(1.0f), fadeOut(0.4f), call([] { director().end(); })));
    return true;
}

} // namespace game
