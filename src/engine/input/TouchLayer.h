#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer that is offered every new touch, topmost layer first, and follows those it claims. It listens from its
// construction until all listeners are removed.
class TouchLayer : public Layer {
public:
    TouchLayer();

    // True claims the touch.
    virtual bool onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch& touch) = 0;
    virtual void onTouchEnded(const Touch& touch) = 0;
    virtual void onTouchCancelled(const Touch& touch) = 0;

    TouchLayer* asTouchLayer() override { return this; }
    bool isListening() const;

    // Whether a touch that this layer claims is kept from everyone after it.
    bool swallowsTouches() const { return swallows; }
    void setSwallowsTouches(bool keep) { swallows = keep; }

private:
    unsigned listenerEra;
    bool swallows = true;
};

} // namespace engine
