/*
 * Puts timed buffs on units and undoes them. drawBuffUnit stores an entry and startBuff applies
 * its immediate effect; removeBuffUnit reverses that and marks the entry as removed without
 * erasing it. Lookups skip marked entries, so a kind that has ended can be added afresh. Kinds
 * without a case in startBuff change nothing when they begin and matter only where other code asks
 * for them, as the damage code does for Defence.
 */
#include "battle/BattleBoard.h"
#include "battle/BattleSounds.h"

namespace game {

namespace {

constexpr int kIceTicks = 20;
constexpr int kIceOpacity = 200;
constexpr float kHasteFactor = 1.65f;
constexpr Color3B kIceColor{0, 216, 255};

void freeze(Unit& unit) {
    unit.stopAllActions();
    if (unit.iceSprite) {
        // Stops a fade-out still running from removeIce, which would otherwise pull against this
        // fade-in.
        unit.iceSprite->stopAllActions();
        unit.iceSprite->runAction(fadeTo(0.4f, kIceOpacity));
    }
    unit.canAct = false;
    unit.frozen = Frozen::Iced;
    unit.bodySprite->setColor(kIceColor);
    unit.setLocalZOrder(depthAt(kHeroBand, unit.getPositionY()));
}

} // namespace

// A buff that is already on is lengthened, never shortened or started again.
void BattleBoard::drawBuffUnit(Unit* unit, Buff kind, int ticks) {
    if (!isLiving(unit) || unit->isDecoy)
        return;
    if (BuffObj* buff = getBuffObject(unit, kind)) {
        // With 8 ticks left a new 20 gives 20; with 15 left a new 5 leaves 15.
        buff->ticksLeft = std::max(buff->ticksLeft, ticks);
        return;
    }
    unit->buffs.push_back({kind, ticks});
    startBuff(unit, kind);
}

void BattleBoard::startBuff(Unit* unit, Buff kind) {
    switch (kind) {
    case Buff::Poison: unit->bodySprite->setColor(kGreen); break;
    // Worked out from baseSpeed, not the current speed, so that removal can simply put baseSpeed
    // back: 100 becomes 165, then 100 again.
    case Buff::Haste: unit->speed = saturate(static_cast<float>(unit->baseSpeed) * kHasteFactor); break;
    case Buff::Stun:
        toIdleAction(unit);
        unit->aiPhase = AiPhase::Choose;
        break;
    case Buff::Protect:
        drawEffect(Effect::Shield, unit->getPosition() + Vec2{0, 30}, unit->getLocalZOrder() + 1,
                   {.stretch = {0.5f, 0.8f}});
        break;
    case Buff::Ice: freeze(*unit); break;
    case Buff::CastleMachine:
        unit->castleLinked = true;
        unit->linkedUnit = create<Unit>(kCastleMachine, unit->side, unit->tag, unit->getPosition(), unit->level, false);
        toIdleAction(unit);
        break;
    // Defence can still be added later, but the hit code tests Berserk first, so the two never
    // combine.
    case Buff::Berserk: removeBuffUnit(unit, Buff::Defence); break;
    default: break;
    }
}

void BattleBoard::removeBuffUnit(Unit* unit, BuffObj& buff) {
    // Marking comes before undoing, so a second removal of the same entry does nothing and the
    // steps below run once.
    if (std::exchange(buff.removed, true))
        return;
    switch (buff.kind) {
    case Buff::Poison: unit->setOriginalColor(); break;
    case Buff::Haste: unit->speed = unit->baseSpeed; break;
    case Buff::Ice:
        removeIce(unit);
        unit->frozen = Frozen::No;
        unit->canAct = true;
        toIdleAction(unit);
        break;
    case Buff::CastleMachine:
        unit->linkedUnit.reset();
        unit->castleLinked = false;
        unit->moveFacing = Facing::Unset; // The next step must not carry on the machine's walk.
        // toDieProcess clears alive before it removes buffs, which keeps a dying unit from being
        // sent back to its idle animation here.
        if (unit->alive && unit->actionState == ActionState::Idle)
            unit->playIdle();
        break;
    default: break;
    }
}

BuffObj* BattleBoard::getBuffObject(Unit* unit, Buff kind) {
    if (!isPresent(unit))
        return nullptr;
    for (BuffObj& buff : unit->buffs) {
        // The result points into the unit's own list, so use it at once and don't keep it while
        // buffs are added.
        if (buff.kind == kind && !buff.removed)
            return &buff;
    }
    return nullptr;
}

int BattleBoard::getCurrentBulletLevel(Unit* unit) {
    // The lowest active level wins. The result stays within 0 to kTopBulletLevel, which
    // defSubDamage needs to index its bonus table.
    for (int level = 1; level <= kTopBulletLevel; ++level) {
        if (isBuffCheckUnit(unit, bulletBuff(level)))
            return level;
    }
    return 0;
}

void BattleBoard::removeBuffUnit(Unit* unit, Buff kind) {
    if (BuffObj* buff = getBuffObject(unit, kind))
        removeBuffUnit(unit, *buff);
}

void BattleBoard::removeAllBuffUnit(Unit* unit) {
    if (!isPresent(unit))
        return;
    // Removal only marks entries, so the list keeps its size during this loop.
    for (BuffObj& buff : unit->buffs)
        removeBuffUnit(unit, buff);
    if (unit->alive)
        unit->setOriginalColor();
}

void BattleBoard::icingUnit(Unit* unit) {
    // An iced unit is passed over, so repeated icing doesn't lengthen the ice as drawBuffUnit
    // alone would.
    if (!isBuffCheckUnit(unit, Buff::Protect) && !isBuffCheckUnit(unit, Buff::Ice))
        drawBuffUnit(unit, Buff::Ice, kIceTicks);
}

void BattleBoard::removeIce(Unit* unit) {
    if (!isPresent(unit))
        return;
    // Handles only the look, the next decision and the sound; the caller still has to reset frozen
    // and canAct.
    if (unit->iceSprite) {
        unit->iceSprite->stopAllActions();
        unit->iceSprite->runAction(fadeOut(0.5f));
    }
    unit->setOriginalColor();
    unit->aiPhase = AiPhase::Choose;
    playEffectSound(sound::kSnow);
}

} // namespace game
