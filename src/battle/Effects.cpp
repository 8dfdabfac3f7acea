/*
 * Cuts the battle's effect animations once from their sheets and plays them on the board as
 * sprites. A table row gives each effect its sheet, cells and look; EffectSheets cuts one
 * animation per row, and drawEffect uses one index for both, so enum, table and animations must
 * keep the same order. The board owns what is drawn. Sprites whose actions end in removeSelf take
 * themselves off it, so a returned pointer is good only until then.
 */
#include "battle/Effects.h"

#include "battle/BattleBoard.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"

namespace game {

namespace {

// In seconds, before the time scale: the usual 16 cells run for 0.64 seconds.
constexpr float kEffectFrameDelay = 0.04f;
constexpr int kCellsPerRow = 4;
constexpr int kTopOrder = 4000;

struct EffectRow {
    std::string_view sheet;
    int first = 0;
    // Included in the run, so 0 to 15 makes 16 cells.
    int last = 15;
    int cell = 128;
    bool turned = false; // By a random angle.
    int opacity = kOpaque;
    bool onTop = false; // Whatever draw order is asked for.
    Vec2 anchor = kCentre;
    // Above 0, the sprite also fades out while its frames run. The 0.96 in the table is 24 cells
    // of 0.04 seconds.
    float fadeSeconds = 0;
};

// In the order of Effect.
constexpr EffectRow kEffectRows[] = {
    {.sheet = "effect/smokeEff.png"},
    {.sheet = "effect/lightningEffect.png", .turned = true, .onTop = true, .anchor = kLowerCentre},
    {.sheet = "effect/elecshork.png", .onTop = true},
    {.sheet = "effect/fireBomb.png"},
    {.sheet = "effect/fireBomb2.png"},
    {.sheet = "effect/fireBomb3.png"},
    {.sheet = "effect/fireBomb4.png"},
    {.sheet = "effect/fireBomb5.png"},
    {.sheet = "effect/meteorImpact.png"},
    {.sheet = "effect/fireBall.png"},
    {.sheet = "effect/protect.png"},
    {.sheet = "effect/sunkenEff.png"},
    {.sheet = "effect/magicCircle.png", .last = 23, .fadeSeconds = 0.96f},
    {.sheet = "effect/shockEffect.png"},
    {.sheet = "effect/explotion.png", .last = 9, .cell = 64},
    {.sheet = "effect/loungexflow.png", .cell = 64},
    {.sheet = "effect/hitEffect.png", .first = 8, .turned = true, .opacity = 180},
    {.sheet = "effect/hitEffect.png", .last = 4, .turned = true, .opacity = 180},
    {.sheet = "effect/bladeEff.png", .last = 6, .turned = true, .opacity = 180, .onTop = true},
    {.sheet = "effect/bladeEff.png", .first = 8},
};

// Smoke, 20001, gives 0 and LightningBolt gives 1. A value below Smoke wraps round to a huge
// index.
std::size_t rowOf(Effect effect) {
    return static_cast<std::size_t>(effect) - static_cast<std::size_t>(Effect::Smoke);
}

Handle<Animation> cut(const EffectRow& row) {
    return Animation::fromCells(textures().get(row.sheet), row.cell, kCellsPerRow, row.first, row.last,
                                kEffectFrameDelay);
}

} // namespace

EffectSheets::EffectSheets() {
    spriteFrames().addSheet(kBattleSheet);
    flame = Animation::fromCells(textures().get("effect/fireFrameEff.png"), 64, 8, 0, 63, 0.02f);
    whirl = cut({.sheet = "effect/eff_hurricane.png"});
    coinSpin = Animation::fromFrames("coin_%02d.png", 1, 7, 0.064f);
    knifeSpin = Animation::fromFrames("throwingKnifeSpr_%02d.png", 1, 4, 0.025f);
    // Pushed in table order, so that rowOf finds the same effect here and in kEffectRows.
    for (const EffectRow& row : kEffectRows)
        effects.push_back(cut(row));
}

const Handle<Animation>& EffectSheets::operator[](Effect effect) const {
    return effects.at(rowOf(effect));
}

// With `repeats` at 0 the sprite loops until the caller removes it; otherwise it goes by itself
// after the last run.
Sprite* BattleBoard::drawEffect(Effect effect, Vec2 place, int drawOrder, const EffectStyle& style) {
    // Looked up first: at() throws for a value outside the table before the plain array below is
    // indexed with it.
    const Handle<Animation>& animation = effectSheets[effect];
    const EffectRow& row = kEffectRows[rowOf(effect)];
    Sprite* sprite = addNode(*this, make<Sprite>(animation->frames.front()),
                             {.anchor = row.anchor,
                              .at = place,
                              .z = row.onTop ? kTopOrder : drawOrder,
                              .scale = style.stretch * style.scale,
                              .rotation = row.turned ? static_cast<float>(randomInt(0, 359)) : 0,
                              .color = style.color,
                              .opacity = row.opacity,
                              .blend = Blend::Additive});

    // The shared animation keeps its unscaled delay. The time scale is read once, here, so a later
    // change of speed does not reach a sprite already playing.
    Action frames = animate(animation, scaled(animation->delay));
    sprite->runAction(style.repeats == 0 ? forever(std::move(frames))
                                         : sequence(repeat(std::move(frames), style.repeats), removeSelf()));
    if (row.fadeSeconds > 0)
        sprite->runAction(fadeOut(row.fadeSeconds));
    return sprite;
}

void BattleBoard::drawMagicCircleEffect(const Unit* caster) {
    if (isPresent(caster))
        drawEffect(Effect::MagicCircle, caster->getPosition() + Vec2{0, 50}, kGroundOrder, {.repeats = 2});
}

// A ripple round the feet tells a skill from a plain blow.
void BattleBoard::drawSkillChargeEffect(Vec2 place) {
    // Half the height lays the ring flat, at 0.6 by 0.3 of its size.
    drawEffect(Effect::ShockRing, place + Vec2{0, 10}, kGroundOrder, {.scale = 0.6f, .stretch = {1, 0.5f}});
}

// A column of light over a wizard who is calling up a great magic.
void BattleBoard::drawRisingEff(Vec2 place) {
    // The width stays at 0.6 while the height grows from 0.1 to 1; then it fades, 0.7 seconds in
    // all before scaling.
    addImage(*this, "effect/shiningEff.png",
             {.at = place + Vec2{0, 10},
              .z = depthAt(kHeroBand - 1, place.y),
              .scale = {0.6f, 0.1f},
              .blend = Blend::Additive})
        ->runAction(sequence(scaleTo(scaled(0.3f), 0.6f, 1), fadeOut(scaled(0.4f)), removeSelf()));
}

// The unit is read without a check, so it must not be null. One more than its draw order puts the
// smoke in front.
void BattleBoard::drawSmokeOver(const Unit* unit) {
    drawEffect(Effect::Smoke, unit->getPosition(), unit->getLocalZOrder() + 1);
}

ParticleSystemQuad* BattleBoard::addParticles(std::string_view plist, Vec2 place, int drawOrder) {
    const auto particles = make<ParticleSystemQuad>(plist);
    particles->setPosition(place);
    return addChild(particles, drawOrder);
}

// `seconds` is used as given, so a caller that wants it to follow the time scale must scale it
// first.
void BattleBoard::drawBurst(std::string_view plist, Vec2 place, int drawOrder, float seconds) {
    addParticles(plist, place, drawOrder)->runAction(sequence(delay(seconds), removeSelf()));
}

// No action is attached, so the patch lies there until the caller fades or removes it.
Sprite* BattleBoard::addBurntGround(Vec2 place, Vec2 size, int opacity) {
    return addImage(*this, "effect/fireGround.png",
                    {.at = place, .z = kGroundOrder, .scale = size, .opacity = opacity, .blend = Blend::Additive});
}

// The scar of a cannon ball or a flyer's shot.
void BattleBoard::leaveBurntGround(Vec2 place) {
    addBurntGround(place, {1, 0.6f}, kOpaque)->runAction(sequence(delay(3.0f), fadeOut(2.0f), removeSelf()));
}

} // namespace game
