/*
 * A layer hears touches only while it runs and the dispatcher's era still equals the one stored at
 * construction.
 */
#include "engine/input/TouchLayer.h"

#include "engine/input/EventDispatcher.h"

namespace engine {

TouchLayer::TouchLayer() : listenerEra(events().era()) {}

bool TouchLayer::isListening() const {
    return isRunning() && listenerEra == events().era();
}

} // namespace engine
