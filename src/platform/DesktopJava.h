#pragma once

#include "engine/host/Device.h"
#include "engine/host/Java.h"

namespace platform {

// Stands in for the Java host on a desktop: mail opens a mailto: link, and every other call is skipped.
class DesktopJava : public engine::JavaHost {
public:
    explicit DesktopJava(engine::Device& linkOpener) : device(linkOpener) {}

    std::optional<bool> callStatic(const engine::JavaCall& call) override;

private:
    engine::Device& device;
};

} // namespace platform
