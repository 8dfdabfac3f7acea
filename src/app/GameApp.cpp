/*
 * Prepares the engine at launch and shows the first logo, then pauses and resumes animation and
 * sound as the game goes to the background and returns. The launch picks a design size from the
 * frame and records both sizes in DataManager for other code to read.
 */
#include "app/GameApp.h"

#include "app/BrandScene.h"
#include "app/PrologueScene.h"
#include "app/TitleScene.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Random.h"
#include "engine/host/Audio.h"
#include "engine/host/Device.h"
#include "engine/scene/Director.h"
#include "screen/SceneFactories.h"
#include "state/DataManager.h"
#include "state/Labels.h"
#include "state/UserData.h"

namespace game {

namespace {

constexpr Size kShortPhone{640, 960};
constexpr Size kTablet{768, 1024};
constexpr Size kTallPhone{640, 1136};

void pauseSound() {
    audio().pauseMusic();
    audio().pauseEffects();
}

} // namespace

GlAttributes GameApp::glAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

Size GameApp::designSizeFor(Size frame) {
    // The margin is wide, so 1.5 takes in ratios from 1.0 to 2.0 and overlaps the tablet's range.
    // The order of the tests therefore matters.
    const auto hasRatioNear = [&](float ratio) { return std::abs(frame.height / frame.width - ratio) <= 0.5f; };
    if (frame.width <= kShortPhone.width && hasRatioNear(1.5f))
        return kShortPhone;
    // A frame of 1536 by 2048 is twice the tablet's width and has a ratio of 1.33, so it matches.
    // At 1080 by 1920 the remainder is 312, which leaves the tall phone.
    if (saturate(frame.width) % saturate(kTablet.width) == 0 && hasRatioNear(1.33f))
        return kTablet;
    return kTallPhone;
}

bool GameApp::launch() {
    // A host may have opened the view already.
    if (!director().hasView())
        director().openView("Bramblemoor", glAttributes());
    director().setFrameInterval(1.0f / 60);
    const Size frame = director().getFrameSize();
    const Size design = designSizeFor(frame);
    director().setDesignSize(design);
    textures().setDefaultFormat(PixelFormat::RGBA4444);
    seedRandom(device().randomSeed());
    device().keepScreenOn(true);
    addFontAliases();
    sceneFactories() = {.title = TitleScene::createScene, .prologue = PrologueScene::createScene};

    DataManager* data = DataManager::getInstance();
    data->designWidth = design.width;
    data->designHeight = design.height;
    // Must be set before the first BrandScene is created, since its init reads it.
    data->logoStep = kMakerLogoStep;
    data->frameWidth = frame.width;
    data->frameHeight = frame.height;

    director().replaceScene(BrandScene::createScene());
    return true;
}

void GameApp::enterBackground() {
    director().stopAnimation();
    pauseSound();
    UserData::getInstance();
}

void GameApp::enterForeground() {
    UserData::getInstance();
    director().startAnimation();
    if (DataManager::getInstance()->bgmOn) {
        audio().resumeMusic();
        audio().resumeEffects();
    } else {
        pauseSound();
    }
}

} // namespace game
