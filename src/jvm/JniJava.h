#pragma once

#include "engine/host/Java.h"

#include <jni.h>

namespace jvm {

// Calls a real Java host. A call is skipped when this thread is not attached to the machine, when the class or method
// is missing, and when the method throws.
class JniJava : public engine::JavaHost {
public:
    explicit JniJava(JavaVM& virtualMachine) : machine(virtualMachine) {}

    std::optional<bool> callStatic(const engine::JavaCall& call) override;

private:
    JavaVM& machine;
};

} // namespace jvm
