#pragma once

#include "state/Game.h"

#include <cstdint>
#include <string_view>

namespace game {

// Calls of static Java methods, one for each signature in use. All give false when the call cannot be made.
class JNIBridge {
public:
    JNIBridge() = delete;

    static bool jniCommonVoidCall(std::string_view method, std::string_view classPath);
    static bool jniCommonVoidCall(std::string_view method, std::string_view classPath, std::string_view text);
    static bool jniCommonVoidCall(std::string_view method, std::string_view classPath, std::string_view text,
                                  std::int64_t value);
    static bool jniCommonVoidCall(std::string_view method, std::string_view classPath, std::string_view text,
                                  int value);
    static bool jniCommonBoolCall(std::string_view method, std::string_view classPath);
};

} // namespace game
