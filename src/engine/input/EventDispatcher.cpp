/*
 * Sends a touch to the touch layers of the running scene and then, unless a layer swallowed it, to
 * the listeners; a released key goes straight to the listeners. The start of a touch settles which
 * layers follow that finger, and its later events reach no other layer. Handlers may change the
 * fingers or the listeners, so events run over copies.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/input/TouchLayer.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {

namespace {

bool inputIsOn() {
    return director().getRunningScene() && director().isAnimating() && !director().isChangingScene();
}

// In the order they are drawn.
void collectTouchLayers(Node& node, std::vector<Handle<TouchLayer>>& layers) {
    const auto& children = node.childrenInDrawOrder();
    auto child = children.begin();
    // Children with a negative zOrder come before their parent: orders -1, 0 and 2 give child,
    // node, child, child.
    for (; child != children.end() && child->zOrder < 0; ++child)
        collectTouchLayers(*child->node, layers);
    if (TouchLayer* layer = node.asTouchLayer())
        layers.emplace_back(layer);
    for (; child != children.end(); ++child)
        collectTouchLayers(*child->node, layers);
}

} // namespace

Handle<InputListener> EventDispatcher::addListener(InputHandlers handlers) {
    // The list does not keep a listener alive, so the caller must hold the returned handle;
    // entries whose listener has gone are dropped here.
    std::erase_if(listeners, [](const Weak<InputListener>& listener) { return !listener; });
    Handle<InputListener> listener = make<InputListener>(std::move(handlers));
    listeners.emplace_back(listener);
    return listener;
}

void EventDispatcher::removeAllEventListeners() {
    listeners.clear();
    // Stops an event that is still on its way, as tellListeners runs over a copy that the clear
    // does not reach.
    ++currentEra;
}

template <class Handler, class Event>
void EventDispatcher::tellListeners(Handler InputHandlers::*handler, const Event& event, unsigned eraOfEvent) {
    const std::vector<Weak<InputListener>> audience = listeners;
    for (const Weak<InputListener>& member : audience) {
        const Handle<InputListener> listener = member.get();
        if (listener && eraOfEvent == currentEra && listener->handlers.*handler)
            (listener->handlers.*handler)(event);
    }
}

void EventDispatcher::tellFollowers(const Finger& finger, void (TouchLayer::*handler)(const Touch&)) {
    for (const Weak<TouchLayer>& follower : finger.followers) {
        // A layer that stopped listening after the touch began gets a cancel in place of the move
        // or end.
        if (const Handle<TouchLayer> layer = follower.get())
            (layer->*(layer->isListening() ? handler : &TouchLayer::onTouchCancelled))(finger.touch);
    }
}

// The returned pointer leads into `fingers` and holds only until that vector changes.
EventDispatcher::Finger* EventDispatcher::moveFinger(int id, Vec2 point) {
    const auto finger = std::ranges::find(fingers, id, [](const Finger& held) { return held.touch.id; });
    if (finger == fingers.end())
        return nullptr;
    finger->touch.previousLocation = std::exchange(finger->touch.location, point);
    return &*finger;
}

void EventDispatcher::touchBegan(int id, Vec2 point) {
    // Buttons wait out of sight beside the design area, and a touch on the bars there must not find them. Nor can a
    // finger that is already down come down again.
    if (!inputIsOn() || !Rect{{}, director().getDesignSize()}.contains(point) || moveFinger(id, point))
        return;
    // Taken before the layers run, so that if one of them removes the listeners, those added
    // afterwards do not hear of this touch.
    const unsigned eraOfEvent = currentEra;
    Finger finger{.touch = {id, point, point}};

    std::vector<Handle<TouchLayer>> layers;
    collectTouchLayers(*director().getRunningScene(), layers);
    // Asks the topmost layer first; one that takes and swallows the touch hides it from those
    // below.
    for (auto layer = layers.rbegin(); layer != layers.rend() && !finger.swallowed; ++layer) {
        if ((*layer)->isListening() && (*layer)->onTouchBegan(finger.touch)) {
            finger.followers.emplace_back(*layer);
            finger.swallowed = (*layer)->swallowsTouches();
        }
    }
    fingers.push_back(finger);
    if (!finger.swallowed)
        tellListeners(&InputHandlers::touchBegan, finger.touch, eraOfEvent);
}

void EventDispatcher::touchMoved(int id, Vec2 point) {
    // The position is kept up even while input is off, so that the next move starts from where the
    // finger is.
    const Finger* held = moveFinger(id, point);
    if (!held || !inputIsOn())
        return;
    const unsigned eraOfEvent = currentEra;
    const Finger finger = *held;
    tellFollowers(finger, &TouchLayer::onTouchMoved);
    if (!finger.swallowed)
        tellListeners(&InputHandlers::touchMoved, finger.touch, eraOfEvent);
}

void EventDispatcher::touchEnded(int id, Vec2 point) {
    Finger* held = moveFinger(id, point);
    if (!held || !inputIsOn())
        return;
    const unsigned eraOfEvent = currentEra;
    const Finger finger = std::move(*held);
    // Taken out before the handlers run, so that a cancelTouches from one of them cannot reach
    // this finger's layers again.
    fingers.erase(fingers.begin() + (held - fingers.data()));
    tellFollowers(finger, &TouchLayer::onTouchEnded);
    if (!finger.swallowed)
        tellListeners(&InputHandlers::touchEnded, finger.touch, eraOfEvent);
}

void EventDispatcher::cancelTouches() {
    for (const Finger& finger : std::exchange(fingers, {}))
        tellFollowers(finger, &TouchLayer::onTouchCancelled);
}

void EventDispatcher::keyReleased(Key key) {
    if (inputIsOn())
        tellListeners(&InputHandlers::keyReleased, key, currentEra);
}

} // namespace engine
