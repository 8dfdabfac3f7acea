/*
 * Works out where a node lies and hands drawing down the tree. toParent builds the map from a
 * node's own placement, and toScreen chains such maps up to the root to answer questions about a
 * point. visit multiplies them on the way down instead and takes the tint along, so a node's
 * ancestors are not walked again for each node drawn.
 */
#include "engine/scene/Node.h"

namespace engine {

void Node::shift(double x, double y) {
    // The sum is made in double, and what the float position cannot hold is kept for the next
    // call. At x = 16777216, where floats lie 2 apart, a shift by 1 leaves the position alone with
    // a remainder of 1, and a second one reaches 16777218.
    const double exactX = double{position.x} + positionRemainder.x + x;
    const double exactY = double{position.y} + positionRemainder.y + y;
    position = {static_cast<float>(exactX), static_cast<float>(exactY)};
    positionRemainder = {static_cast<float>(exactX - position.x), static_cast<float>(exactY - position.y)};
}

Transform Node::toParent() const {
    Transform map{{scale.x, 0}, {0, scale.y}, position};
    if (rotation != 0) {
        const float sine = std::sin(rotation * kRadiansPerDegree);
        const float cosine = std::cos(rotation * kRadiansPerDegree);
        // Clockwise: at 90 degrees the x axis becomes (0, -1), so the node's right points down the
        // screen.
        map.xAxis = Vec2{cosine, -sine} * scale.x;
        map.yAxis = Vec2{sine, cosine} * scale.y;
    }
    const Size size = getContentSize();
    const Vec2 pivot{anchor.x * size.width, anchor.y * size.height};
    // Keeps the pivot fixed under turning and scaling. With size 10 by 20, anchor (0.5, 0.5) and
    // scale 2, the pivot (5, 10) maps to (10, 20), which is taken off so that it lands on the
    // position. With ignoresAnchor it lands on the position plus (5, 10).
    map.origin += (ignoresAnchor ? pivot : Vec2{}) - map.turn(pivot);
    return map;
}

Transform Node::toScreen() const {
    return parent ? parent->toScreen() * toParent() : toParent();
}

bool Node::containsScreenPoint(Vec2 point) const {
    return Rect{{}, getContentSize()}.contains(toScreen().unapply(point));
}

void Node::visit(DrawList& list, const Transform& parentToScreen, Tint inherited) {
    const Tint shown =
        inherited == Tint{} ? tint : tint * (keepsOwnColor ? Tint{.opacity = inherited.opacity} : inherited);
    // A transparent node with children goes on, because unless it passes its tint down they may
    // still show.
    if (!visible || (shown.opacity == 0 && !children))
        return;
    const Transform nodeToScreen = parentToScreen * toParent();
    if (!children) {
        draw(list, nodeToScreen, shown);
        return;
    }

    const Tint passedOn = passesTintDown ? shown : Tint{};
    const auto& ordered = children->inDrawOrder();
    // Relies on the list being sorted: children below zero are drawn behind the node itself, and
    // the second loop takes up where this one stops.
    auto child = ordered.begin();
    for (; child != ordered.end() && child->zOrder < 0; ++child)
        child->node->visit(list, nodeToScreen, passedOn);
    if (shown.opacity > 0)
        draw(list, nodeToScreen, shown);
    for (; child != ordered.end(); ++child) {
        // Draw order jumps about in memory, and a crowded board spends most of its visit waiting for it. A sprite's
        // own fields lie past the node's, so the whole of it is fetched.
        constexpr std::ptrdiff_t kLookAhead = 8;
        constexpr std::size_t kCacheLine = 64;
        constexpr std::size_t kSpriteBytes = 4 * kCacheLine;
        // Keeps child[kLookAhead] inside the list.
        if (ordered.end() - child > kLookAhead) {
            const auto* ahead = reinterpret_cast<const char*>(child[kLookAhead].node);
            for (std::size_t offset = 0; offset < kSpriteBytes; offset += kCacheLine)
                __builtin_prefetch(ahead + offset);
        }
        child->node->visit(list, nodeToScreen, passedOn);
    }
}

} // namespace engine
