#include "engine/core/Ref.h"

namespace engine {

namespace {

// A count so high that handles made and dropped by a destructor cannot bring it to zero a second time.
constexpr int kBeingDestroyed = 1 << 30;

} // namespace

Ref::~Ref() {
    if (trace)
        trace->alive = false;
    unwatch(trace);
}

void Ref::destroy() const {
    // Weak handles must read as null before the destructors of the subclasses run.
    if (trace)
        trace->alive = false;
    owners = kBeingDestroyed;
    delete this;
}

Ref::Trace* Ref::watch() const {
    if (!trace)
        trace = new Trace;
    ++trace->watchers;
    return trace;
}

void Ref::unwatch(Trace* trace) {
    if (trace && --trace->watchers == 0)
        delete trace;
}

} // namespace engine
