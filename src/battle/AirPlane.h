#pragma once

#include "engine/assets/Animation.h"
#include "engine/scene/Sprite.h"
#include "state/UnitKinds.h"

namespace game {

// The air ship or one of the player's dragons. It wanders over the field by itself; the board makes it shoot and tire.
class AirPlane : public Node {
public:
    using Node::init;
    bool init(int flyerKind, int shotDamage, int hitPoints, Vec2 place);

    void setNewPosMoving();
    void setMovePlane(Vec2 goal);

    // Headings go clockwise: eight from straight down for the air ship, four from left-down for a dragon.
    void setFlyAni(int heading);

    bool alive = false;
    Vec2 moveGoal;
    int flyAni = -1;
    int kind = 0;
    int damage = 0;
    int hp = 0;
    int maxHp = 0;
    std::vector<Handle<Animation>> flyAnims; // The headings to the left; the others are their mirror images.
    Sprite* bodySprite = nullptr;
    Sprite* hpBar = nullptr;

private:
    void setInitAni();
};

} // namespace game
