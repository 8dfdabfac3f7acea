#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A call of a static method of the Java host. The method returns void or boolean.
struct JavaCall {
    using Argument = std::variant<std::string, std::int32_t, std::int64_t>;

    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<Argument> arguments;

    friend bool operator==(const JavaCall&, const JavaCall&) = default;
};

class JavaHost {
public:
    virtual ~JavaHost() = default;

    // Nothing when the call could not be made; otherwise the method's result, which is true for a void method.
    virtual std::optional<bool> callStatic(const JavaCall& call) = 0;
};

JavaHost& java();

} // namespace engine
