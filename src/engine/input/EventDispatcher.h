#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

#include <functional>
#include <vector>

namespace engine {

class TouchLayer;

// Hears the keys, and every touch that no layer swallowed. Any call-back may be left empty.
struct InputHandlers {
    std::function<void(const Touch&)> touchBegan;
    std::function<void(const Touch&)> touchMoved;
    std::function<void(const Touch&)> touchEnded;
    std::function<void(Key)> keyReleased;
};

class InputListener : public Ref {
public:
    explicit InputListener(InputHandlers callbacks) : handlers(std::move(callbacks)) {}

    const InputHandlers handlers;
};

// Hands input to the touch layers of the running scene, topmost first, and then to the listeners in the order added.
class EventDispatcher {
public:
    // The listener belongs to no node. It listens for as long as the handle is kept, or until all are removed.
    [[nodiscard]] Handle<InputListener> addListener(InputHandlers handlers);

    // Silences every listener and touch layer there is. Those made afterwards listen, even within the same dispatch.
    void removeAllEventListeners();
    unsigned era() const { return currentEra; }

    // For the host. Points are design points.
    void touchBegan(int id, Vec2 point);
    void touchMoved(int id, Vec2 point);
    void touchEnded(int id, Vec2 point);
    void cancelTouches();
    void keyReleased(Key key);

private:
    struct Finger {
        Touch touch;
        std::vector<Weak<TouchLayer>> followers;
        bool swallowed = false;
    };

    Finger* moveFinger(int id, Vec2 point);
    void tellFollowers(const Finger& finger, void (TouchLayer::*handler)(const Touch&));
    template <class Handler, class Event>
    void tellListeners(Handler InputHandlers::*handler, const Event& event, unsigned eraOfEvent);

    std::vector<Finger> fingers;
    std::vector<Weak<InputListener>> listeners;
    unsigned currentEra = 0;
};

EventDispatcher& events();

} // namespace engine
