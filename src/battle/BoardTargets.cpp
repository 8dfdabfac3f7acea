/*
 * Finds the units, loot or flyers that a unit's next action is aimed at. Searches walk one of the
 * board's rosters, and a test handed to the shared helpers decides who counts.
 * getTargetByCondition turns a condition into one such search and gives null when nobody fits. The
 * two area searches return nothing: they replace the unit's own skillTargets, which skill effects
 * such as healImpact read later, so they have to run before the effect does.
 */
#include "battle/BattleBoard.h"

namespace game {

namespace {

using Roster = std::vector<Handle<Unit>>;

constexpr float kSearchRadius = 10000;
constexpr int kTooHealthyToHelp = 1'000'000;
constexpr float kHurtPercent = 90;

float reachBetween(const Unit* a, const Unit* b) {
    return reach(a->getPosition(), b->getPosition());
}

bool isAlly(const Unit* unit, const Unit* other) {
    return other != unit && other->side == unit->side;
}

bool isOnSide(const Unit* unit, const Unit* other, bool ownSide) {
    return ownSide ? isAlly(unit, other) : other->side != unit->side;
}

// Ties go to the unit that comes first in the roster, because only a strictly shorter way replaces
// the best. Anyone 10000 or more away is never found, and the result is then null.
template <class Test>
Unit* nearest(const Roster& roster, const Unit* unit, Test isCandidate) {
    Unit* found = nullptr;
    float best = kSearchRadius;
    for (Unit* other : roster) {
        if (!isCandidate(other))
            continue;
        if (const float way = reachBetween(unit, other); way < best) {
            best = way;
            found = other;
        }
    }
    return found;
}

// The result is a separate list, so a caller can walk it while the roster itself changes. It holds
// plain pointers and keeps no unit alive.
template <class Test>
std::vector<Unit*> those(const Roster& roster, Test isCandidate) {
    std::vector<Unit*> found;
    for (Unit* unit : roster) {
        if (isCandidate(unit))
            found.push_back(unit);
    }
    return found;
}

Unit* anyOf(const std::vector<Unit*>& units) {
    // randomInt includes both of its bounds, hence the minus one. An empty list has to be caught
    // first, as its upper bound would be -1.
    return units.empty() ? nullptr : units[randomInt(0, saturate(units.size()) - 1)];
}

// Thousands of coins may be lying about, so this compares squares.
Vec2 nearestLoot(const std::vector<Handle<Sprite>>& loot, Vec2 point) {
    // The search starts from the point itself, so with no loot in reach the caller gets its own
    // point back.
    Vec2 found = point;
    float best = kSearchRadius * kSearchRadius;
    for (const Sprite* piece : loot) {
        const Vec2 way = piece->getPosition() - point;
        // Loot 30 across and 40 up gives 2500, and the starting limit is squared too, so no root
        // is needed.
        if (const float square = way.x * way.x + way.y * way.y; square < best) {
            best = square;
            found = piece->getPosition();
        }
    }
    return found;
}

} // namespace

Unit* BattleBoard::getTargetByCondition(Unit* unit, Condition condition) const {
    if (!isPresent(unit))
        return nullptr;
    switch (condition) {
    case Condition::NearestEnemy: return getNearTarget(unit, false);
    case Condition::FarthestEnemy: return getFarTarget(unit, false);
    case Condition::Self: return unit;
    case Condition::WeakestAlly: return getLowHPTarget(unit, true);
    // Hurt means at most 90 percent of full health here; the nearest such ally is taken, not the
    // worst off.
    case Condition::HurtAlly: return getPerHPRateOurTeam(unit, kHurtPercent);
    case Condition::DeadAlly: return getDieUnitOurTeam(unit);
    case Condition::RandomAlly: return getRandomTarget(unit, true);
    default: return nullptr;
    }
}

Unit* BattleBoard::getNearTarget(const Unit* unit, bool fieldRoster) const {
    return nearest(fieldRoster ? fieldUnits : enemies, unit, isLiving);
}

Unit* BattleBoard::targetOtherThanSelf(const Unit* unit) const {
    // A unit that targets itself, as Condition::Self makes it do, gets the nearest living unit of
    // the enemies roster instead. Otherwise the current target is returned, which may be null.
    return unit->target.get() == unit ? getNearTarget(unit, false) : unit->target.get();
}

Unit* BattleBoard::getFarTarget(const Unit* unit, bool fieldRoster) const {
    Unit* found = nullptr;
    for (Unit* other : fieldRoster ? fieldUnits : enemies) {
        // Unlike the nearest search this has no outer limit: the first living unit is accepted at
        // any distance, and only a strictly farther one replaces it.
        if (isLiving(other) && (!found || reachBetween(unit, other) > reachBetween(unit, found)))
            found = other;
    }
    return found;
}

Unit* BattleBoard::getLowHPTarget(const Unit* unit, bool ownSide) const {
    Unit* found = nullptr;
    int best = kTooHealthyToHelp;
    for (Unit* other : ownSide ? fieldUnits : enemies) {
        // Hit points are compared as they are, not as a share: 200 left of 5000 beats 300 left of
        // 300. The unit itself is never its own weakest ally.
        if (isLiving(other) && isOnSide(unit, other, ownSide) && other->hp < best) {
            best = saturate(other->hp);
            found = other;
        }
    }
    return found;
}

Unit* BattleBoard::getPerHPRateOurTeam(const Unit* unit, float percent) const {
    return nearest(fieldUnits, unit, [&](const Unit* other) {
        // With a percent of 90, an ally at 850 of 1000 qualifies and one at 950 does not.
        return other->alive && isAlly(unit, other) &&
               static_cast<float>(other->hp) / static_cast<float>(other->maxHp) * 100 <= percent;
    });
}

Unit* BattleBoard::getDieUnitOurTeam(const Unit* unit) const {
    // The fallen ally must still exist on the board; one that has been taken off has exists
    // cleared and cannot be picked.
    return nearest(fieldUnits, unit,
                   [&](const Unit* other) { return !other->alive && other->exists && isAlly(unit, other); });
}

Unit* BattleBoard::getRandomTarget(const Unit* unit, bool ownSide) const {
    // Both sides are drawn from fieldUnits here, whereas the nearest, farthest and weakest
    // searches turn to enemies for the other side.
    return anyOf(those(fieldUnits, [&](const Unit* other) { return other->alive && isOnSide(unit, other, ownSide); }));
}

std::vector<Unit*> BattleBoard::livingEnemies() const {
    return those(enemies, isLiving);
}

std::vector<Unit*> BattleBoard::foesOf(const Unit* unit) const {
    return those(enemies, [unit](const Unit* enemy) { return isLiving(enemy) && enemy->side != unit->side; });
}

Unit* BattleBoard::getAliveEnemyRandom() const {
    return anyOf(livingEnemies());
}

Vec2 BattleBoard::getNearCoin(Vec2 point) const {
    return nearestLoot(coins, point);
}

Vec2 BattleBoard::getNearEther(Vec2 point) const {
    return nearestLoot(orbs, point);
}

// Lists up to `count` + 1 units round the unit's target, which may itself be one of them, as may the unit.
void BattleBoard::getSearchingRangeUnit(Unit* unit, int tiles, bool ownSide, int count) const {
    if (!isPresent(unit))
        return;
    // Cleared before the target is looked at, so a unit without a target ends up with an empty
    // list and not with its former one.
    unit->skillTargets.clear();
    const Unit* centre = unit->target.get();
    for (Unit* other : fieldUnits) {
        if (!centre || std::ssize(unit->skillTargets) > count)
            return;
        // Comparing sides directly lets the unit itself count as its own side, which isOnSide
        // would not. The distance is measured from the target, and one exactly on the edge is left
        // out.
        if (isLiving(other) && (other->side == unit->side) == ownSide &&
            reachBetween(centre, other) < static_cast<float>(tiles) * kTile)
            unit->skillTargets.emplace_back(other);
    }
}

void BattleBoard::aroundUseSkill(Unit* unit, int tiles, bool ownSide, bool withSelf) const {
    if (!isPresent(unit))
        return;
    unit->skillTargets.clear();
    for (Unit* other : fieldUnits) {
        // Here the circle is round the unit itself and includes its edge.
        if (isLiving(other) && isOnSide(unit, other, ownSide) &&
            reachBetween(unit, other) <= static_cast<float>(tiles) * kTile)
            unit->skillTargets.emplace_back(other);
    }
    // isOnSide never lets the unit through, so adding it here cannot list it twice. It comes last,
    // whichever side was searched.
    if (withSelf)
        unit->skillTargets.emplace_back(unit);
}

int BattleBoard::getAliveEnemyCount() const {
    return saturate(std::ranges::count_if(enemies, isLiving));
}

int BattleBoard::getAirPlaneCount() const {
    // Other kinds of flyer share this roster and are not counted.
    return saturate(std::ranges::count_if(airPlanes, [](const AirPlane* flyer) { return flyer->kind == kAirShip; }));
}

AirPlane* BattleBoard::getDragonFromIndex(int kind) const {
    const auto found = std::ranges::find_if(airPlanes, [kind](const AirPlane* flyer) { return flyer->kind == kind; });
    return found == airPlanes.end() ? nullptr : found->get();
}

} // namespace game
