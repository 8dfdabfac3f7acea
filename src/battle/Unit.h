#pragma once

#include "battle/BuffObj.h"
#include "battle/UnitAnimations.h"
#include "battle/UnitClasses.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TextNode.h"
#include "state/UnitKinds.h"

namespace game {

enum class Side { None, Player, Enemy };
enum class ActionState { Idle, Moving, Attacking, Dead, Casting = 8 };
enum class AiPhase { Choose = 1, Act, Busy };
enum class RepeatMode { None, OnTargets, WithDash };
enum class Frozen { No, Iced, Struck }; // The animation runs on under the ice until the first hit.

inline constexpr int kLowestUnitTag = 10000;
inline constexpr Vec2 kBodyOffset{0, 24};
inline constexpr int kShadowOpacity = 150;

// A hero, summon, monster or boss. On the board it is only data and sprites, and the board makes it act; the menu, the
// information window and the prologue use it without one.
class Unit : public Node {
public:
    using Node::init;
    bool init(int unitKind, Side unitSide, int unitTag, Vec2 place, int unitLevel, bool simpleAnimations);

    // Class and level (Unit.cpp).
    static double getLevelUpgadeCost(int level, int grade, int count);
    static std::string getUnitClassName(int kind);
    static std::string getUnitInfoName(int kind);
    void setClassAttribute();
    void resetParam();
    void setUnitLevelUpgrade();
    void setLevelUp();
    int getMaxEntryCount() const;

    // In battle (Unit.cpp).
    bool isExistUnit() const { return exists && kind >= 1 && kind <= kHighestKind && tag >= kLowestUnitTag; }
    void setDamage(int amount); // A negative amount heals.
    void setCurrentAttMeUnit(Unit* attacker);

    // Skills (Skills.cpp).
    static SkillInfo getSkillInfo(Skill skill);
    void setBestMacro();
    void setResetMacro();

    // Looks and walking (UnitSprites.cpp).
    void setOriginalColor();
    void setDirection(Vec2 point) { facing = facingToward(getPosition(), point, facing); }
    void playStartAni(Vec2 point);

    // Both loop the animation for the facing and set `actionState`; false when the unit has none. A walk that is
    // already going the right way is not restarted.
    bool playIdle();
    bool playWalk();

    // How long the walk to a point takes.
    float stepDuration(Vec2 point) const;

    // Mirrors the body for the facing and gives one run of the pair for it to play; null when the unit has none.
    Action pose(const AnimationPair& pair);

    // Of the node and of its body.
    void stopActing();

    // A meister inside its castle machine is seen as the machine.
    const UnitAnimations& shownAnimations() const {
        return *(castleLinked && linkedUnit ? linkedUnit->animations : animations);
    }

    // What it is.
    int kind = 0;
    Side side = Side::None;
    int tag = 0;
    int level = 0;
    int grade = 2;
    std::string assetKey;
    std::string displayName;
    std::vector<Skill> skills;
    std::vector<UnlockCondition> unlockConditions;
    int weaponType = kNoEquipment;
    int armourType = kNoEquipment;
    bool flying = false;
    bool simple = false;
    bool isDecoy = false;
    bool isSummon = false;

    // Prices in orbs, and the tenths of a second that its row takes to charge.
    double joinCost = 0;
    double hireCost = 0;
    int chargeGoal = 0;

    // Strength.
    double hp = 0;
    double maxHp = 0;
    double attack = 1;
    int range = 1; // In tiles.
    int speed = 8;
    int baseSpeed = 8; // Without haste.
    int crit = 0;      // In percent.

    // Life.
    bool exists = false; // It is on the board, if only as a corpse.
    bool alive = true;
    bool dying = false;
    int dyingTicks = 0; // Slow ticks until a corpse or a decoy vanishes.

    // What it is doing.
    ActionState actionState = ActionState::Idle;
    AiPhase aiPhase = AiPhase::Choose;
    Facing facing = Facing::Unset;
    Facing moveFacing = Facing::Unset;
    float walkFrameDelay = 0.1f;
    float actionTimer = 30; // In frames: since a hero's last blow, or until an enemy's next stroll.
    Vec2 goal;
    Weak<Unit> target;
    std::vector<Weak<Unit>> skillTargets;
    Skill currentSkill = Skill::None;
    int targetSlot = 0;
    RepeatMode repeatMode = RepeatMode::None;
    int repeatsLeft = 0;

    // The macro: what it tries, in order. A maximum of 0 means that the slot needs no charge.
    std::array<Condition, kMacroSlots> macroCondition{};
    std::array<Skill, kMacroSlots> macroSkill{};
    std::array<float, kMacroSlots> skillCooldown{};
    std::array<float, kMacroSlots> skillCooldownMax{100, 100, 100, 100, 100};

    // What has been done to it.
    std::vector<BuffObj> buffs;
    int stunBuildUp = 0;
    int poisonBuildUp = 0;
    Frozen frozen = Frozen::No;
    bool canAct = true;
    bool castleLinked = false;
    Handle<Unit> linkedUnit;
    Weak<Unit> owner;
    Weak<Unit> lastAttacker;

    Handle<UnitAnimations> animations;
    Sprite* bodySprite = nullptr;
    Sprite* shadowSprite = nullptr;
    Sprite* iceSprite = nullptr; // Only enemies have one.

    // An enemy's panel, which sits on the bottom menu.
    Weak<Node> bossPanel;
    Weak<Node> hpBar;
    Weak<TextNode> hpLabel;

private:
    static constexpr int kHighestKind = 1000;

    void setInitAnimation();
    bool loop(const AnimationPair& pair);
};

// Whether a unit, which may be gone, takes part in the battle.
inline bool isPresent(const Unit* unit) {
    return unit && unit->isExistUnit();
}

inline bool isLiving(const Unit* unit) {
    return isPresent(unit) && unit->alive;
}

} // namespace game
