#pragma once

#include "battle/Facing.h"
#include "engine/assets/Animation.h"

#include <array>
#include <string>

namespace game {

inline constexpr std::string_view kBattleSheet = "ui/battle.plist";
inline constexpr std::string_view kSimpleUnitSheet = "unit/unit_simpleAni.plist";
inline constexpr float kUnitFrameDelay = 0.064f;

// One action, seen from the front and from behind. Either may be missing.
struct AnimationPair {
    Handle<Animation> down;
    Handle<Animation> up;

    const Handle<Animation>& operator[](Facing facing) const { return facesDown(facing) ? down : up; }
};

// Indices into `skillAnim`, by what the knights use them for. Everyone else has at most the first.
enum SkillPose : int { kPoseSkill, kPoseFall, kPoseRush, kPoseComeback, kSkillPoseCount };

// Everything that one kind of unit can be seen doing.
class UnitAnimations : public Ref {
public:
    // Units of a kind share one set for as long as any of them exists. A simple set only idles, facing down.
    static Handle<UnitAnimations> of(int kind, bool simple);
    static void addSpriteFramePlist(int kind, bool simple);

    UnitAnimations(int kind, bool simple);

    AnimationPair idle() const { return {idleDown, idleUp}; }
    AnimationPair move() const { return {moveDown, moveUp}; }
    AnimationPair attack() const { return {attackDown, attackUp}; }
    AnimationPair die() const { return {dieDown, dieUp}; }
    AnimationPair charge() const { return {chargeDown, chargeUp}; }
    AnimationPair toss() const { return {throwDown, throwUp}; }

    Handle<Animation> idleDown, idleUp;
    Handle<Animation> moveDown, moveUp;
    Handle<Animation> attackDown, attackUp;
    Handle<Animation> damageDown, damageUp;
    Handle<Animation> dieDown, dieUp;
    Handle<Animation> tiredDown, tiredUp;
    Handle<Animation> chargeDown, chargeUp;
    Handle<Animation> throwDown, throwUp;
    std::array<AnimationPair, kSkillPoseCount> skillAnim;
    Handle<Animation> standAnim;

private:
    void setInitActionAnimations(int kind);
    void setInitSkillAnimations(int kind);
    void setInitSkillAnimation(int sheet, int frameCount);
    void setInitSkillExRunnig(int sheet, int frameCount);
    void setInitSkillExReturn(int sheet, int frameCount);
    void setInitSkillExJump();
    AnimationPair pair(std::string_view action, int frameCount, int skippedFrames = 0) const;

    std::string sheetName;
};

} // namespace game
