#include "engine/actions/Actions.h"
#include "engine/assets/Animation.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Actions : public support::EngineTest {
protected:
    Action note(char mark) {
        return call([this, mark] { marks += mark; });
    }

    Node* node = scene().addChild(make<Node>());
    std::string marks;
};

TEST_F(Actions, NothingRunsAtOnceOrBeforeTheNodeIsInTheRunningScene) {
    const Handle<Node> loose = make<Node>();
    loose->runAction(note('a'));
    loose->scheduleOnce(0, [this](float) { marks += 't'; });
    node->runAction(call([this] { node->runAction(note('b')); }));
    runFrames(1);
    EXPECT_EQ(marks, "");
    runFrames(1);
    EXPECT_EQ(marks, "b");

    scene().addChild(loose);
    EXPECT_EQ(marks, "b");
    runFrames(3);
    EXPECT_EQ(marks, "bat");
}

TEST_F(Actions, AShotIsRemovedThenStrikesAndReadsItsOwnPosition) {
    const Weak<Node> shot = node;
    Vec2 struckAt;
    node->runAction(sequence(moveTo(0.1f, {30, 40}), removeSelf(), call([&] { struckAt = node->getPosition(); }),
                             note('a'), delay(0), note('b')));
    node->runAction(sequence(delay(0.2f), note('c')));
    run(1);
    EXPECT_EQ(struckAt, (Vec2{30, 40}));
    EXPECT_EQ(marks, "a");
    EXPECT_FALSE(shot);
}

TEST_F(Actions, ACallbackMayStopItsOwnActionAndStartOthers) {
    Node* child = node->addChild(make<Node>());
    child->runAction(sequence(delay(0.2f), note('c')));
    node->runAction(forever(sequence(call([this] {
                                         node->stopAllActions();
                                         for (int i = 0; i < 20; ++i)
                                             node->runAction(delay(0.05f));
                                         node->runAction(sequence(delay(0.1f), note('b')));
                                     }),
                                     note('a'), delay(0.05f), note('x'))));
    run(1);
    EXPECT_EQ(marks, "abc");
    EXPECT_EQ(node->getActionCount(), 0);
}

TEST_F(Actions, RemovingANodeEndsWhatItsChildrenDoAndMayBeRepeated) {
    const Handle<Node> parent = node;
    Node* child = parent->addChild(make<Node>());
    child->runAction(sequence(delay(0.1f), note('a')));
    child->schedule(0.1f, [this](float) { marks += 't'; });
    parent->removeFromParent();
    parent->removeFromParent();
    scene().addChild(parent);
    run(1);
    EXPECT_EQ(marks, "");
}

TEST_F(Actions, LootHopsWhileItDriftsAndRestsExactlyWhereTheDriftEnds) {
    const Vec2 start{640.3f, 1040.7f};
    const Vec2 drift{-777, 333};
    node->setPosition(start);
    node->runAction(sequence(jumpBy(0.3f, {}, 100), repeat(jumpBy(0.3f, {}, 60), 5)));
    node->runAction(moveBy(1.8f, drift));
    run(0.15f);
    EXPECT_NEAR(node->getPositionY(), start.y + drift.y / 12 + 100, 0.01);
    run(1.65f);
    EXPECT_EQ(node->getPosition(), start + drift);
    EXPECT_EQ(node->getActionCount(), 0);

    node->runAction(bezierTo(0.37f, {1, 2}, {300, -400}, {}));
    run(0.4f);
    EXPECT_EQ(node->getPosition(), Vec2{});
}

TEST_F(Actions, AnActionRestartedEveryOtherFrameStillMakesProgress) {
    int frame = 0;
    node->scheduleEveryFrame([&](float) {
        if (frame++ % 2 == 0) {
            node->stopAllActions();
            node->runAction(moveBy(1, {60, 0}));
        }
    });
    runFrames(61);
    EXPECT_NEAR(node->getPositionX(), 60, 0.01);
}

TEST_F(Actions, TimeLeftOverFromOneStepGoesToTheNext) {
    node->runAction(forever(sequence(together(delay(0.025f), delay(0.01f)), note('a'))));
    node->runAction(forever(delay(0)));
    run(10);
    EXPECT_EQ(marks.size(), 400U);
}

TEST_F(Actions, CurvesAndEnds) {
    const auto halfway = [&](Action action) {
        node->stopAllActions();
        node->setPosition({});
        node->runAction(std::move(action));
        run(0.5f);
        return node->getPositionX();
    };
    EXPECT_NEAR(halfway(easeIn(moveBy(1, {100, 0}), 2)), 25, 0.01);
    EXPECT_NEAR(halfway(easeOut(moveBy(1, {100, 0}), 2)), 70.71, 0.01);
    EXPECT_NEAR(halfway(easeExponentialInOut(moveBy(2, {100, 0}))), 1.5625, 0.01);
    EXPECT_EQ(halfway(moveTo(0, {7, 0})), 7);

    node->setRotation(350);
    node->setOpacity(40);
    halfway(together(rotateTo(1, 30), fadeIn(0.5f)));
    EXPECT_NEAR(node->getRotation(), 370, 0.01);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(Actions, AnAnimationKeepsItsPaceAndLeavesItsLastFrame) {
    const Handle<Animation> animation = Animation::fromCells(textures().marker()->texture, 8, 4, 0, 4, 0.1f);
    Sprite* sprite = scene().addChild(make<Sprite>(textures().marker()));
    sprite->runAction(animate(animation));
    animation->delay = 10;
    run(0.25f);
    EXPECT_EQ(sprite->getSpriteFrame(), animation->frames[2]);
    run(1);
    EXPECT_EQ(sprite->getSpriteFrame(), animation->frames[4]);
    EXPECT_EQ(animation->frames[4]->uv.top, 0.25f);
}

TEST_F(Actions, AnIntervalTimerIsPassedItsIntervalAndDoesNotDrift) {
    int calls = 0;
    node->schedule(0.07f, [&](float dt) { calls += dt == 0.07f ? 1 : 0; });
    run(700);
    EXPECT_EQ(calls, 10000);
}

TEST_F(Actions, ATimerMayUnscheduleItselfOrRemoveItsNode) {
    TimerId id = TimerId::None;
    id = node->schedule(0.001f, [&](float) {
        node->unschedule(id);
        marks += 'a';
        node->schedule(0.001f, [this](float) {
            node->removeFromParent();
            marks += node->getParent() ? '?' : 'b';
        });
    });
    run(1);
    EXPECT_EQ(marks, "ab");
}

} // namespace
} // namespace engine
