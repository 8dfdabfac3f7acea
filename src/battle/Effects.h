#pragma once

#include "engine/assets/Animation.h"
#include "engine/core/Color.h"
#include "state/Game.h"

#include <vector>

namespace game {

// The short flashes, bursts and sparks of the battle.
enum class Effect {
    Smoke = 20001,
    LightningBolt,
    ElectricShock,
    FireBomb,
    FireBomb2,
    FireBomb3,
    Explosion,
    Wreck,
    GroundBlast,
    FireBall,
    Shield,
    Spikes,
    MagicCircle,
    ShockRing,
    SmallExplosion,
    CannonFlash,
    HitSpark,
    TapMark,
    TapSlash,
    ClawStrike
};

struct EffectStyle {
    int repeats = 1; // 0 loops until someone removes the sprite.
    float scale = 1;
    Vec2 stretch{1, 1};
    Color3B color = kWhite;
};

// The animations that the board plays again and again. They are cut once, and keep their textures loaded.
class EffectSheets {
public:
    EffectSheets();

    const Handle<Animation>& operator[](Effect effect) const;

    Handle<Animation> flame;
    Handle<Animation> whirl;
    Handle<Animation> coinSpin;
    Handle<Animation> knifeSpin;

private:
    std::vector<Handle<Animation>> effects;
};

} // namespace game
