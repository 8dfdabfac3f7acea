/*
 * Registers the pictures of the heroes, their summons and the previews with the catalog, one named
 * frame at a time. addHeroes passes each unit down to addFrame, which registers a front and a back
 * view and wraps the pose in a drawing callback. Poses are worked out at registration, except in
 * the previews, where the callback does it.
 */
#include "assetgen/heroes/Actions.h"
#include "assetgen/heroes/CastleMachine.h"
#include "assetgen/heroes/HeroAssets.h"
#include "assetgen/heroes/Rig.h"

#include <fmt/format.h>

namespace assetgen {
namespace {

using namespace heroes;

constexpr int kFirstFrontFrame = 9;
// Frames from behind start 16 after those from the front, so an action of more than 16 frames
// would run into their numbers.
constexpr int kFirstBackFrame = 25;

struct Action {
    const char* word;
    Pose (*pose)(const Style&, int frame);
    int frames = kActionFrames;
};

// The actions every unit gets. The further ones below are added only by addBattleSheet.
constexpr Action kMachineActions[] = {
    {"idl", idlePose}, {"mov", walkPose}, {"att", attackPose}, {"die", fallPose}, {"dmg", flinchPose, 3}};
constexpr Action kFurtherActions[] = {{"cha", castPose}, {"thr", throwPose}, {"tir", tiredPose, 1}};

/// How the frames of a sheet are laid out and who stands in them.
struct Sheet {
    std::string_view unit;
    Size size;
    Vec feet;
    std::function<void(const Pen&, const Pose&, bool away)> draw;
};

Sheet sheetOf(const Hero& hero) {
    // The hero is captured by value, so the sheet stays valid when it was made from a local copy
    // such as atWork.
    return {hero.name, {96, 96}, {48, 34}, [hero](const Pen& pen, const Pose& pose, bool away) {
                drawFigure(pen, hero, pose, away);
            }};
}

void addFrame(Catalog& catalog, const Sheet& sheet, std::string_view word, int frame, const Pose& pose) {
    for (const bool away : {false, true}) {
        const int number = (away ? kFirstBackFrame : kFirstFrontFrame) + frame;
        // Frame 2 of "mov" for castleMachine becomes unit_castleMachine_mov_11.png from the front
        // and _27.png from behind. The callback copies the sheet and pose, so it does not depend
        // on the caller's objects.
        catalog.frame(fmt::format("unit/unit_{}.plist", sheet.unit),
                      fmt::format("unit_{}_{}_{:02}.png", sheet.unit, word, number), sheet.size, [=](Canvas& canvas) {
                          const auto ground = canvas.place({.at = sheet.feet});
                          sheet.draw(Pen(canvas), pose, away);
                      });
    }
}

void addActions(Catalog& catalog, const Sheet& sheet, const Style& style, std::span<const Action> actions) {
    for (const Action& action : actions)
        for (int frame = 0; frame < action.frames; ++frame)
            addFrame(catalog, sheet, action.word, frame, action.pose(style, frame));
}

void addBattleSheet(Catalog& catalog, const Hero& hero) {
    const Sheet sheet = sheetOf(hero);
    addActions(catalog, sheet, *hero.style, kMachineActions);
    addActions(catalog, sheet, *hero.style, kFurtherActions);

    // A copy, so that the tool replaces the weapon in the skills only. Without a tool the weapon
    // stays.
    Hero atWork = hero;
    if (hero.tool)
        atWork.weapon = hero.tool;
    // Stops at the first null, so skills must be filled from the front without gaps.
    for (std::size_t skill = 0; skill < hero.skills.size() && hero.skills[skill]; ++skill)
        for (int frame = 0; frame < kActionFrames; ++frame)
            addFrame(catalog, sheetOf(atWork), fmt::format("skl{}", skill), frame,
                     poseAt(*hero.skills[skill], hero.style->rest, frame));
}

void addPreview(Catalog& catalog, const Hero& hero) {
    // The largest scale at which the tallest hat fits.
    constexpr double kZoom = 1.84;
    const auto add = [&](std::string_view word, int frame) {
        catalog.frame("unit/unit_simpleAni.plist",
                      fmt::format("simple_unit_{}_{}_{:02}.png", hero.name, word, kFirstFrontFrame + frame), {160, 160},
                      [&hero, frame](Canvas& canvas) {
                          const auto ground = canvas.place({.at = {80, 52}, .scale = kZoom});
                          drawFigure(Pen(canvas, kZoom), hero, idlePose(*hero.style, frame), false);
                      });
    };
    for (int frame = 0; frame < kActionFrames; ++frame)
        add("idl", frame);
    // The standing picture is the first idle frame under another name.
    add("std", 0);
}

} // namespace

void addHeroes(Catalog& catalog) {
    for (const Hero& hero : roster()) {
        addBattleSheet(catalog, hero);
        addPreview(catalog, hero);
    }
    addBattleSheet(catalog, kBowSkeleton);
    // The machines get the five basic actions only, in the kPunch style.
    addActions(catalog, sheetOf(kBattleMachine), kPunch, kMachineActions);
    addActions(catalog, {"castleMachine", {128, 128}, {64, 50}, drawCastleMachine}, kPunch, kMachineActions);
}

} // namespace assetgen
