#pragma once

#include "battle/Unit.h"

namespace game {

class BattleBoard;

enum class CastPose { Attack, Skill, Rush, Charge, Toss };
enum class Aura { None, Circle, CircleAndLight };

inline constexpr float kUsualCastPause = 0.15f;

// How a skill is performed: the caster strikes its pose, the effect comes after `delay`, and the caster rests for
// `pause` once the pose is over. All times follow the time scale unless `realTimePause` says otherwise.
struct Cast {
    Skill skill = Skill::None;
    CastPose pose = CastPose::Attack;
    float pause = kUsualCastPause;
    float delay = 0;
    void (*effect)(BattleBoard&, Unit*, Skill) = nullptr;
    Aura aura = Aura::None;
    int onlyFor = 0;       // The one kind that performs it this way, if any.
    float repeatDelay = 0; // For a skill that repeats, the delay in every round but the last.
    bool realTimePause = false;
};

// The animation that a unit casts a skill with.
AnimationPair castAnimation(const Unit& caster, Skill skill);

// Null for a skill that moves its caster about, or that this unit delivers as its ordinary attack.
const Cast* findCast(const Unit& caster, Skill skill);

} // namespace game
