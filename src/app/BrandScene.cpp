/*
 * Shows a logo for a second and moves on, using DataManager's logoStep to tell which of two logos
 * it is. The maker's logo leads to a new scene of the same class with the second logo, and that
 * one to the title. The intro music starts with the second logo.
 */
#include "app/BrandScene.h"

#include "app/TitleScene.h"
#include "battle/UnitAnimations.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/host/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layout.h"
#include "state/DataManager.h"
#include "state/Sounds.h"

namespace game {

namespace {

constexpr std::string_view kFamilyLogo = "ui/tessarine.png";
constexpr float kLogoTime = 1.0f;
constexpr float kFadeTime = 0.5f;

} // namespace

Handle<Scene> BrandScene::createScene() {
    return Scene::holding<BrandScene>("logo");
}

bool BrandScene::init() {
    const bool isMakerLogo = DataManager::getInstance()->logoStep == kMakerLogoStep;
    addImage(*this, isMakerLogo ? kMakerLogo : kFamilyLogo, {.at = getContentSize().centre()});
    if (!isMakerLogo)
        audio().playMusic(kIntroMusic);
    return true;
}

void BrandScene::onSceneShown() {
    scheduleOnce(kLogoTime, [this](float dt) { nextSceneCallBack(dt); });

    // Nothing moves on a logo, so nobody sees the pause in which the battle's two largest sheets are decoded.
    scheduleOnce(kLogoTime / 2, [](float) {
        // Each logo loads one of the two sheets, which splits the wait between them.
        spriteFrames().addSheet(DataManager::getInstance()->logoStep == kMakerLogoStep ? kBattleSheet
                                                                                       : kSimpleUnitSheet);
    });
}

void BrandScene::nextSceneCallBack(float /*dt*/) {
    int& logoStep = DataManager::getInstance()->logoStep;
    if (logoStep == kMakerLogoStep) {
        // The step must change before createScene, because init reads it to choose the logo.
        logoStep = kFamilyLogoStep;
        director().replaceScene(createScene(), kFadeTime);
    } else {
        director().replaceScene(TitleScene::createScene(), kFadeTime);
    }
}

} // namespace game
