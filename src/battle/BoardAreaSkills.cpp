/*
 * Carries out skills that cover ground: spikes, a spiral of knives, pillars of light and a
 * whirlwind. Spikes strike at once, while the others start nodes or timed actions that go on after
 * the call has returned. Knives and whirlwinds carry a queue of points whose front is the one
 * being flown to, popped on arrival; an empty queue ends them. Work that is delayed holds its
 * caster weakly and looks again whether the battle is still on.
 */
#include "battle/BattleBoard.h"
#include "battle/BattleSounds.h"

namespace game {

namespace {

constexpr Vec2 kSpikeStretch{0.5f, 1};
constexpr Color3B kSpikeFieldColor{42, 217, 255};
constexpr int kLightPillars = 5;
constexpr double kLightPillarFactor = 2;
constexpr int kWhirlwindStops = 5;
// Opacity lost at each stop, taken off on the way to the next one, so the fifth stop is reached
// 160 below the start.
constexpr int kWhirlwindFade = 40;

constexpr int kKnifeTurns = 6;
constexpr float kKnifeStepSeconds = 0.12f;
// One turn, an ellipse that reaches 150 points to either side and 75 up and down before it is
// scaled.
constexpr auto kKnifeSpiral = std::to_array<Vec2>({{0, -75},
                                                   {-53, -70},
                                                   {-104, -53},
                                                   {-136, -30},
                                                   {-150, 0},
                                                   {-136, 30},
                                                   {-104, 53},
                                                   {-53, 70},
                                                   {0, 75},
                                                   {53, 70},
                                                   {104, 53},
                                                   {136, 30},
                                                   {150, 0},
                                                   {136, -30},
                                                   {104, -53}});

// Six turns of fifteen offsets make ninety points. The radius grows with each point, not each
// turn, from 0.25 at the first to 2.03 at the last, which gives the spiral. The centre is fixed,
// so the knife does not follow its caster.
std::deque<Vec2> spiralRound(Vec2 centre) {
    std::deque<Vec2> points;
    float radius = 0.25f;
    for (int turn = 0; turn < kKnifeTurns; ++turn) {
        for (const Vec2 offset : kKnifeSpiral) {
            points.push_back(centre + offset * radius);
            radius += 0.02f;
        }
    }
    return points;
}

// An attack of 100 gives 150. Knives and whirlwinds receive the figure at launch, so a later
// change of the caster's attack does not reach them.
int halfAgain(double attack) {
    return saturate(static_cast<float>(attack) * 1.5f);
}

} // namespace

// Points a stride apart from the caster toward its target; none when either is missing.
std::deque<Vec2> BattleBoard::lineOfFire(const Unit* caster, int pointCount) const {
    std::deque<Vec2> points;
    const Unit* target = isPresent(caster) ? targetOtherThanSelf(caster) : nullptr;
    // Counting starts at 1, which keeps the caster's own spot out of the line.
    for (int strides = 1; isPresent(target) && strides <= pointCount; ++strides)
        points.push_back(linePoint(caster->getPosition(), target->getPosition(), strides));
    return points;
}

void BattleBoard::drawSunken(Unit* caster, Skill skill) {
    // Looked into again because the shot comes some time after the swing began, and the target may
    // have died since.
    if (!isPresent(caster) || !isLiving(caster->target.get()))
        return;
    // The scatter moves only the picture; the blow goes to the target wherever the spikes appear.
    const Vec2 place = getNearPosition(caster, caster->target.get()) + scatter(20, 10);
    drawEffect(Effect::Spikes, place, depthAt(kImpactBand, place.y), {.scale = 0.5f, .stretch = kSpikeStretch});
    attackImpact(caster, caster->target.get(), skill);
    playEffectSound(sound::kFlame);
}

void BattleBoard::drawSunkenSkill(Unit* caster, Skill skill) {
    Unit* target = isPresent(caster) ? caster->target.get() : nullptr;
    if (!isLiving(target))
        return;
    for (const Vec2 offset : kRingOfEight) {
        const Vec2 place = target->getPosition() + offset + scatter(100, 50);
        drawEffect(Effect::Spikes, place, depthAt(kImpactBand, place.y),
                   {.scale = 2, .stretch = kSpikeStretch, .color = kSpikeFieldColor});
        // Runs once per ring point, so the one target takes eight impacts from a single cast.
        attackImpact(caster, target, skill);
    }
    playEffectSound(sound::kFlame);
}

void BattleBoard::drawKnifeAround(Unit* caster) {
    if (!isPresent(caster))
        return;
    const Vec2 centre = caster->getPosition();
    const auto knife = create<KnifeObject>(effectSheets.knifeSpin, halfAgain(caster->attack), caster->side);
    knife->path = spiralRound(centre);
    knife->setPosition(centre);
    addChild(knife, depthAt(kEnemyBand, centre.y));
    // Listed so that update can set the knife's depth as it moves up and down the board.
    knives.push_back(knife);

    // A timer paces the steps, since ninety actions that started each other would each round their time up to a frame.
    const auto setOut = [this, flying = knife.get()] {
        // The first step is taken directly and the timer paces the rest: eighty-nine steps of 0.12
        // seconds, about 10.7 seconds in all.
        nextKnifeMoveFunc(flying);
        flying->schedule(kKnifeStepSeconds, [this, flying](float) { nextKnifeMoveFunc(flying); });
    };
    knife->runAction(sequence(moveTo(0.01f, knife->path.front()), call(setOut)));
}

void BattleBoard::nextKnifeMoveFunc(KnifeObject* knife) {
    knife->path.pop_front();
    if (knife->path.empty()) {
        knife->removeFromParent();
        // update walks this list each frame, so a knife that leaves the board must leave the list
        // too.
        std::erase_if(knives, [knife](const KnifeObject* listed) { return listed == knife; });
        return;
    }
    // The timer may fire just before the last move has ended, and two moves at once would pull the
    // knife both ways.
    knife->stopAllActions();
    knife->runAction(moveTo(kKnifeStepSeconds, knife->path.front()));
}

void BattleBoard::drawShining(Unit* caster, Skill skill) {
    // Sets the pillars off one after another: the first starts after 0.025 seconds and the fifth
    // after 0.125, before time scaling. Each strikes when it has fully faded in.
    float turn = 0;
    for (const Vec2 point : lineOfFire(caster, kLightPillars)) {
        const auto strike = [this, knight = Weak<Unit>(caster), point, skill] {
            drawShiningParticle(knight.get(), point, skill);
        };
        addImage(*this, "effect/shiningEff.png",
                 {.at = point, .z = depthAt(kSkyBand, point.y), .opacity = 0, .blend = Blend::Additive})
            ->runAction(sequence(delay(scaled(0.025f * ++turn)), fadeIn(scaled(0.125f)), call(strike),
                                 fadeOut(scaled(0.25f)), removeSelf()));
    }
}

// An enemy is struck once for each of its thirteen points that is in the light.
void BattleBoard::drawShiningParticle(Unit* caster, Vec2 point, Skill skill) {
    if (!isFighting() || !isPresent(caster))
        return;
    for (Unit* enemy : foesOf(caster)) {
        for (const Vec2 offset : kRingOfThirteen) {
            // The attack is read at this moment, not at the cast: an attack of 100 passes on 200
            // for each point in the light. An enemy within reach of several pillars is struck by
            // each of them.
            if (reach(enemy->getPosition() + offset, point) < kTile)
                damageProcessUnit(caster, enemy, kLightPillarFactor * caster->attack, skill, true);
        }
    }
    playEffectSound(oneOf(sound::kSmallBombs));
}

void BattleBoard::drawHurricane(Unit* caster, Skill skill) {
    std::deque<Vec2> path = lineOfFire(caster, kWhirlwindStops);
    // moveWhirlwind reads the front of the path, so a whirlwind must not start without one.
    if (path.empty())
        return;
    const auto whirlwind = create<HurricaneObject>(effectSheets.whirl, caster, halfAgain(caster->attack), caster->side);
    whirlwind->path = std::move(path);
    whirlwind->setPosition(caster->getPosition());
    addChild(whirlwind, depthAt(kHeroBand, caster->getPositionY()));
    moveWhirlwind(whirlwind, skill, kOpaque);
}

// Flies one leg, then hands over to movingHurricaneObj, which calls back here for the next. The
// path must not be empty.
void BattleBoard::moveWhirlwind(HurricaneObject* whirlwind, Skill skill, int opacity) {
    whirlwind->runAction(
        sequence(together(moveTo(scaled(0.2f), whirlwind->path.front()), fadeTo(scaled(0.2f), opacity)),
                 call([=, this] { movingHurricaneObj(whirlwind, skill); })));
}

void BattleBoard::movingHurricaneObj(HurricaneObject* whirlwind, Skill skill) {
    if (!isFighting())
        return whirlwind->removeFromParent();
    for (Unit* enemy : livingEnemies()) {
        for (const Vec2 offset : kRingOfThirteen) {
            // Enemies are struck at the stops, not on the way between them, once for each of their
            // points within a tile. The whirlwind keeps its own side, so it can tell foes even
            // when its owner is gone.
            if (enemy->side != whirlwind->side &&
                distance(whirlwind->getPosition(), enemy->getPosition() + offset) <= kTile)
                damageProcessUnit(whirlwind->owner.get(), enemy, whirlwind->damage, skill, true);
        }
    }
    whirlwind->path.pop_front();
    if (whirlwind->path.empty())
        whirlwind->removeFromParent();
    else
        moveWhirlwind(whirlwind, skill, std::max(whirlwind->getOpacity() - kWhirlwindFade, 0));
}

} // namespace game
