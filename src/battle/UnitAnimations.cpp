/*
 * Builds the animations of one kind of unit and hands them out. `of` returns the set already in
 * use for a kind and its simple flag, or constructs one. The constructor adds the sprite sheet
 * first, then asks for frames by name: a simple set ends after two animations, a full one goes on
 * to the actions and the skills. Those go through `pair`, which makes the front and back views
 * together; what a kind lacks stays empty.
 */
#include "battle/UnitAnimations.h"

#include "battle/UnitClasses.h"
#include "engine/assets/SpriteFrameCache.h"
#include "state/UnitKinds.h"

#include <fmt/format.h>

#include <map>

namespace game {

namespace {

// Where the two views of every action start among its frames.
constexpr int kFirstDownFrame = 9;
// With eight frames the front view runs from 9 to 16 and the back view from 25 to 32.
constexpr int kFirstUpFrame = 25;
constexpr int kFullLength = 8;
constexpr int kLanceRunLength = 4; // The knight's gallop and its return share one sheet.

std::string sheetNameOf(int kind) {
    return fmt::format("{}_{}", isEnemyKind(kind) ? "monster" : "unit", unitClass(kind).assetKey);
}

std::string skillAction(int sheet) {
    return fmt::format("skl{}", sheet);
}

} // namespace

Handle<UnitAnimations> UnitAnimations::of(int kind, bool simple) {
    // The map must not own the sets, or none would ever be freed. An entry outlives its set and is
    // filled again on the next request.
    static std::map<std::pair<int, bool>, Weak<UnitAnimations>> setsInUse;

    Weak<UnitAnimations>& known = setsInUse[{kind, simple}];
    Handle<UnitAnimations> set = known ? Handle<UnitAnimations>(known.get()) : make<UnitAnimations>(kind, simple);
    known = set;
    return set;
}

void UnitAnimations::addSpriteFramePlist(int kind, bool simple) {
    spriteFrames().addSheet(simple ? std::string(kSimpleUnitSheet) : fmt::format("unit/{}.plist", sheetNameOf(kind)));
}

UnitAnimations::UnitAnimations(int kind, bool simple) : sheetName(sheetNameOf(kind)) {
    addSpriteFramePlist(kind, simple);
    if (simple) {
        // The frame number stays as %02d, since fmt replaces only the braces. Each frame lasts 2 *
        // 0.064 = 0.128 seconds.
        idleDown = Animation::fromFrames(fmt::format("simple_{}_idl_%02d.png", sheetName), kFirstDownFrame,
                                         kFirstDownFrame + kFullLength - 1, 2 * kUnitFrameDelay);
        standAnim = Animation::fromFrame(fmt::format("simple_{}_std_09.png", sheetName), kUnitFrameDelay);
        return;
    }
    setInitActionAnimations(kind);
    setInitSkillAnimations(kind);
}

void UnitAnimations::setInitActionAnimations(int kind) {
    const auto load = [this](Handle<Animation>& down, Handle<Animation>& up, std::string_view action, int frameCount) {
        const AnimationPair views = pair(action, frameCount);
        down = views.down;
        up = views.up;
    };
    load(idleDown, idleUp, "idl", kFullLength);
    load(moveDown, moveUp, "mov", kFullLength);
    // Returning here skips only the other actions; the constructor still goes on to the skills.
    if (isEnemyKind(kind))
        return;
    load(attackDown, attackUp, "att", kFullLength);
    load(damageDown, damageUp, "dmg", 3);
    load(dieDown, dieUp, "die", kFullLength);
    if (kind == kBattleMachine || kind == kCastleMachine)
        return;
    load(tiredDown, tiredUp, "tir", 1);
    load(chargeDown, chargeUp, "cha", kFullLength);
    load(throwDown, throwUp, "thr", kFullLength);
}

void UnitAnimations::setInitSkillAnimations(int kind) {
    switch (kind) {
    case kScout:
    case kSniper:
    case kTempleKnight:
    case kAssassin:
    case kMeister:
    case kPriest:
    case kMedusa: setInitSkillAnimation(0, kFullLength); break;
    case kKnight:
        setInitSkillAnimation(0, kFullLength);
        setInitSkillAnimation(1, kFullLength);
        setInitSkillExRunnig(2, kLanceRunLength);
        setInitSkillExReturn(2, kLanceRunLength);
        break;
    case kHolyKnight:
    case kShadowKnight: setInitSkillExJump(); break;
    default: break;
    }
}

void UnitAnimations::setInitSkillAnimation(int sheet, int frameCount) {
    // The sheet number doubles as the slot, and `at` throws std::out_of_range for one outside 0 to
    // 3.
    skillAnim.at(sheet) = pair(skillAction(sheet), frameCount);
}

void UnitAnimations::setInitSkillExRunnig(int sheet, int frameCount) {
    skillAnim[kPoseRush] = pair(skillAction(sheet), frameCount);
}

void UnitAnimations::setInitSkillExReturn(int sheet, int frameCount) {
    // Skipping the four frames of the gallop gives 13 to 16 in front and 29 to 32 behind.
    skillAnim[kPoseComeback] = pair(skillAction(sheet), frameCount, kLanceRunLength);
}

// One sheet holds the whole leap: the take-off, the fall and the recoil.
void UnitAnimations::setInitSkillExJump() {
    // From the front, sheet 0 gives 9 and 10 to the take-off, 11 to the fall and 12 to 16 to the
    // rush; the comeback is read from sheet 1.
    skillAnim[kPoseSkill] = pair(skillAction(0), 2);
    skillAnim[kPoseFall] = pair(skillAction(0), 1, 2);
    skillAnim[kPoseRush] = pair(skillAction(0), 5, 3);
    skillAnim[kPoseComeback] = pair(skillAction(1), kFullLength);
}

AnimationPair UnitAnimations::pair(std::string_view action, int frameCount, int skippedFrames) const {
    const std::string pattern = fmt::format("{}_{}_%02d.png", sheetName, action);
    const auto from = [&](int first) {
        return Animation::fromFrames(pattern, first, first + frameCount - 1, kUnitFrameDelay);
    };
    return {from(kFirstDownFrame + skippedFrames), from(kFirstUpFrame + skippedFrames)};
}

} // namespace game
