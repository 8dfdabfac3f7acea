/*
 * Hands a `sendEmail` call with exactly one string argument to the device as a link; a wrong count
 * or type gets nullopt.
 */
#include "platform/DesktopJava.h"

namespace platform {

std::optional<bool> DesktopJava::callStatic(const engine::JavaCall& call) {
    if (call.method != "sendEmail" || call.arguments.size() != 1)
        return std::nullopt;
    const auto* address = std::get_if<std::string>(&call.arguments.front());
    if (!address)
        return std::nullopt;
    device.openUrl("mailto:" + *address);
    return true;
}

} // namespace platform
