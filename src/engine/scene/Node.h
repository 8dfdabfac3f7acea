#pragma once

#include "engine/actions/Agenda.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/ChildList.h"

namespace engine {

class DrawList;
class TouchLayer;

// A thing in the scene graph. The origin is the lower left, and children measure from their parent's lower left corner.
class Node : public Ref {
public:
    Node();
    ~Node() override;

    // The second phase of create<T>(). A subclass may offer another init with arguments beside it.
    virtual bool init() { return true; }

    // How many nodes exist, attached or not.
    static int liveCount();

    // The tree. A parent owns its children, so the pointer that addChild returns is good until the child is removed.
    template <class T>
    T* addChild(const Handle<T>& child, int drawOrder) {
        child->setLocalZOrder(drawOrder);
        return addChild(child);
    }
    template <class T>
    T* addChild(const Handle<T>& child) {
        attach(child);
        return child;
    }
    // Ends the actions and timers of the node and of all below it. Harmless without a parent.
    void removeFromParent();
    void removeAllChildren();
    Node* getParent() const { return parent; }
    std::vector<Handle<Node>> getChildren() const;
    std::size_t getChildCount() const { return children ? children->size() : 0; }
    Node* getChildByTag(int wantedTag) const;

    // Back to front. Good until the children change.
    const std::vector<ChildList::Entry>& childrenInDrawOrder() const;

    // Whether the node is in the scene that is running.
    bool isRunning() const { return running; }

    // Placement.
    Vec2 getPosition() const { return position; }
    void setPosition(Vec2 place) {
        position = place;
        positionRemainder = {};
    }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    void setPositionX(float x) { setPosition({x, position.y}); }
    void setPositionY(float y) { setPosition({position.x, y}); }

    // Moves the node without losing anything to rounding, so that many small steps end exactly where they add up to.
    void shift(double x, double y);

    void setAnchorPoint(Vec2 share) { anchor = share; }
    virtual Size getContentSize() const { return contentSize; }
    void setContentSize(Size size) { contentSize = size; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    void setScale(float both) { scale = {both, both}; }
    void setScale(float x, float y) { scale = {x, y}; }
    void setScaleX(float x) { scale.x = x; }
    void setScaleY(float y) { scale.y = y; }
    float getRotation() const { return rotation; }
    void setRotation(float degreesClockwise) { rotation = degreesClockwise; }
    int getLocalZOrder() const { return zOrder; }
    void setLocalZOrder(int drawOrder);

    Transform toParent() const;
    Transform toScreen() const;
    Vec2 centreOnScreen() const { return toScreen().apply(getContentSize().centre()); }
    bool containsScreenPoint(Vec2 point) const;

    // Looks.
    bool isVisible() const { return visible; }
    void setVisible(bool shown) { visible = shown; }
    bool isVisibleInTree() const;
    Color3B getColor() const { return tint.color; }
    void setColor(Color3B color) { tint.color = color; }
    int getOpacity() const { return tint.opacity; }
    void setOpacity(int opacity);
    // Shows its own colour, whatever a parent passes down; the parent's opacity still reaches it.
    void setKeepsOwnColor(bool keeps) { keepsOwnColor = keeps; }

    // Numbers for the game's own use.
    int getTag() const { return nodeTag; }
    void setTag(int value) { nodeTag = value; }
    int getUserData() const { return userValue; }
    void setUserData(int value) { userValue = value; }

    // Actions and timers. They start with the next frame in which the node is running, and end with the node, so their
    // call-backs may hold plain pointers to it and to its ancestors.
    void runAction(Action action);
    void stopAllActions() { agenda.stopActions(); }
    int getActionCount() const { return agenda.actionCount(); }
    TimerId schedule(float interval, Agenda::Callback callback);
    TimerId scheduleOnce(float wait, Agenda::Callback callback);
    TimerId scheduleEveryFrame(Agenda::Callback callback);
    TimerId scheduleUpdate();
    void unschedule(TimerId id) { agenda.stopTimer(id); }
    void unscheduleAll() { agenda.stopTimers(); }

    // Ends the actions and timers of the node and of all below it, and leaves them where they are.
    void stopEverything();

    // Runs every frame after scheduleUpdate().
    virtual void update(float /*dt*/) {}

    // The fade into this node's scene is over. Told to a scene's direct children.
    virtual void onSceneShown() {}

    virtual TouchLayer* asTouchLayer() { return nullptr; }

    // Adds the node and all below it to the list.
    virtual void visit(DrawList& list, const Transform& parentToScreen, Tint inherited);

protected:
    virtual void draw(DrawList& /*list*/, const Transform& /*nodeToScreen*/, Tint /*shown*/) {}

    bool ignoresAnchor = false;  // The position places the lower left corner; the anchor is only the pivot.
    bool passesTintDown = false; // Colour and opacity multiply those of the children.

private:
    friend class ChildList;
    friend class Director;
    friend class Scheduler;

    static constexpr std::uint32_t kNowhere = UINT32_MAX;

    void attach(const Handle<Node>& child);
    void setRunning(bool isInRunningScene);
    void enlist();

    bool visible = true;
    bool running = false;
    Tint tint;
    Vec2 position;
    Vec2 positionRemainder;
    Vec2 anchor;
    Vec2 scale{1, 1};
    Size contentSize;
    float rotation = 0;
    int zOrder = 0;
    std::unique_ptr<ChildList> children;
    Node* parent = nullptr;
    std::uint32_t childSlot = kNowhere;
    std::uint32_t actionSlot = kNowhere;
    std::uint32_t timerSlot = kNowhere;
    int nodeTag = -1;
    int userValue = 0;
    bool keepsOwnColor = false; // Placed where it fills a gap; only a node below a tinting parent reads it.
    Agenda agenda;
};

} // namespace engine
