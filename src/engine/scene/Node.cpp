/*
 * Nodes form a tree in which the parent holds handles to its children and a child points back
 * plainly. Whether a node runs spreads from parent to child, and a running node is enlisted with
 * the scheduler. Actions and timers go into the node's own agenda, whether it runs or not.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Scheduler.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

int nodesAlive = 0;

} // namespace

Node::Node() {
    ++nodesAlive;
}

Node::~Node() {
    // Children may outlive this node through other handles, so they are detached before their
    // parent pointer goes stale.
    removeAllChildren();
    --nodesAlive;
}

int Node::liveCount() {
    return nodesAlive;
}

void Node::attach(const Handle<Node>& child) {
    assert(!child->parent && "a node has one parent");
    if (!children)
        children = std::make_unique<ChildList>();
    // The child is listed and knows its parent before it starts to run.
    children->add(child);
    child->parent = this;
    if (running)
        child->setRunning(true);
}

void Node::removeFromParent() {
    if (!parent)
        return;
    // The list may have held the last handle, so self keeps this node alive until the calls below
    // are done.
    const Handle<Node> self = std::exchange(parent, nullptr)->children->remove(*this);
    setRunning(false);
    stopEverything();
}

void Node::removeAllChildren() {
    // Each removal changes the child list, so the loop walks a copy.
    for (const Handle<Node>& child : getChildren())
        child->removeFromParent();
}

std::vector<Handle<Node>> Node::getChildren() const {
    return children ? children->snapshot() : std::vector<Handle<Node>>{};
}

Node* Node::getChildByTag(int wantedTag) const {
    for (const ChildList::Entry& child : childrenInDrawOrder()) {
        if (child.node->nodeTag == wantedTag)
            return child.node;
    }
    return nullptr;
}

const std::vector<ChildList::Entry>& Node::childrenInDrawOrder() const {
    // Childless nodes have no list at all and share this empty one.
    static const std::vector<ChildList::Entry> kNone;
    return children ? children->inDrawOrder() : kNone;
}

void Node::setLocalZOrder(int drawOrder) {
    // Without a parent there is nothing to update, as ChildList::add reads the draw order on
    // attaching.
    if (std::exchange(zOrder, drawOrder) != drawOrder && parent)
        parent->children->reorder(*this);
}

bool Node::isVisibleInTree() const {
    return visible && (!parent || parent->isVisibleInTree());
}

void Node::setOpacity(int opacity) {
    // Clamped before narrowing, since 300 would otherwise wrap round to 44.
    tint.opacity = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque));
}

void Node::setRunning(bool isInRunningScene) {
    if (std::exchange(running, isInRunningScene) == isInRunningScene)
        return;
    if (running)
        enlist();
    else
        scheduler().discharge(*this);
    // This walks the draw order itself, not a copy, so nothing reached from here may change this
    // node's children.
    for (const ChildList::Entry& child : childrenInDrawOrder())
        child.node->setRunning(isInRunningScene);
}

void Node::enlist() {
    // Work added to a node that is not running waits in its agenda until setRunning(true) enlists
    // it.
    if (running)
        scheduler().enlist(*this);
}

void Node::runAction(Action action) {
    agenda.addAction(std::move(action));
    enlist();
}

TimerId Node::schedule(float interval, Agenda::Callback callback) {
    const TimerId id = agenda.addTimer(interval, true, std::move(callback));
    enlist();
    return id;
}

TimerId Node::scheduleOnce(float wait, Agenda::Callback callback) {
    const TimerId id = agenda.addTimer(wait, false, std::move(callback));
    enlist();
    return id;
}

TimerId Node::scheduleEveryFrame(Agenda::Callback callback) {
    return schedule(0, std::move(callback));
}

TimerId Node::scheduleUpdate() {
    // Capturing this is possible because the timer sits in the node's own agenda.
    return scheduleEveryFrame([this](float dt) { update(dt); });
}

void Node::stopEverything() {
    agenda.stopActions();
    agenda.stopTimers();
    // Goes through the whole subtree, each level over a copy of its children.
    for (const Handle<Node>& child : getChildren())
        child->stopEverything();
}

} // namespace engine
