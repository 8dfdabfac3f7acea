/*
 * Checks the scene tree from outside: the order in which nodes draw, and where nested transforms
 * put them on the screen. The order test compares real drawing with a simple model, a list kept in
 * order of arrival and then stably sorted, over many random changes.
 */
#include "engine/core/Random.h"
#include "engine/scene/Layout.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace engine {
namespace {

using Nodes = support::EngineTest;

// Notes its tag when it is drawn.
class Witness : public Node {
public:
    explicit Witness(std::vector<int>& order) : drawn(order) {}

protected:
    void draw(DrawList& /*list*/, const Transform& /*nodeToScreen*/, Tint /*shown*/) override {
        drawn.push_back(getTag());
    }

private:
    std::vector<int>& drawn;
};

TEST_F(Nodes, ChildrenDrawByOrderThenByArrivalHoweverTheyComeGoAndChange) {
    for (const int population : {10, 400}) {
        std::vector<int> drawn;
        Node* parent = addNode(scene(), make<Witness>(drawn), {.tag = 0});
        std::vector<Node*> children;
        int lastTag = 0;
        for (int round = 0; round < 20; ++round) {
            while (std::ssize(children) < population)
                children.push_back(addNode(*parent, make<Witness>(drawn), {.z = randomInt(-3, 3), .tag = ++lastTag}));
            // The ends of the int range would break an order that is compared by subtraction or
            // packed into fewer bits.
            children[randomInt(0, population - 1)]->setLocalZOrder(round % 2 == 0 ? INT32_MAX : INT32_MIN);
            children[randomInt(0, population - 1)]->setLocalZOrder(randomInt(-70000, 70000));

            std::vector<Node*> expected = children;
            std::ranges::stable_sort(expected, {}, &Node::getLocalZOrder);
            // The parent draws between its children: after those with a negative order and before
            // those at zero or above.
            expected.insert(std::ranges::lower_bound(expected, 0, {}, &Node::getLocalZOrder), parent);
            std::vector<int> tags(expected.size());
            std::ranges::transform(expected, tags.begin(), &Node::getTag);

            drawn.clear();
            DrawList list;
            director().draw(list);
            ASSERT_EQ(drawn, tags);

            // About two in three children leave and the next round refills the gaps, so old and
            // new arrivals get mixed.
            std::erase_if(children, [](Node* child) {
                const bool leaves = randomInt(0, 2) > 0;
                if (leaves)
                    child->removeFromParent();
                return leaves;
            });
        }
        // The witnesses refer to this pass's list, so they must leave the scene before it goes out
        // of scope.
        parent->removeFromParent();
    }
}

TEST_F(Nodes, ChildrenMeasureFromTheLowerLeftAndRotationIsClockwise) {
    Node* parent = addNode(scene(), make<Node>(), {.at = {100, 100}, .scale = {2, 2}, .rotation = 90});
    parent->setContentSize({20, 10});
    const Node* child = addNode(*parent, make<Node>(), {.at = {20, 5}});

    // The middle of the parent's right edge has turned to point down.
    EXPECT_NEAR(child->centreOnScreen().x, 100, 1e-3);
    // The child lies (10, 0) from the parent's centre. Scaled by 2 that is (20, 0), and a quarter
    // turn clockwise makes it (0, -20), so it lands at (100, 80).
    EXPECT_NEAR(child->centreOnScreen().y, 80, 1e-3);
    // Scaled and turned, the 20 x 10 box reaches 10 sideways and 20 up and down. An offset of (9,
    // 19) is inside and one of 11 sideways is not.
    EXPECT_TRUE(parent->containsScreenPoint({109, 119}));
    EXPECT_FALSE(parent->containsScreenPoint({111, 100}));

    parent->setScale(0);
    // A scale of zero cannot be inverted, so even the node's own centre must count as outside.
    EXPECT_FALSE(parent->containsScreenPoint({100, 100}));
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerWhateverItsAnchor) {
    Node* layer = addNode(scene(), make<Layer>(), {.anchor = kUpperCentre, .at = {320, 568}});
    EXPECT_EQ(addNode(*layer, make<Node>(), {.at = {5, -5}})->centreOnScreen(), (Vec2{325, 563}));
}

} // namespace
} // namespace engine
