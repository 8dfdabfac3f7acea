#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace engine {

// The one way from a real number to an integer: toward zero, stopping at the ends of the range; not-a-number gives 0.
template <std::integral To = int, std::floating_point From>
constexpr To saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if (value >= static_cast<From>(Limits::max()))
        return Limits::max();
    if (value > static_cast<From>(Limits::min()))
        return static_cast<To>(value);
    return value <= static_cast<From>(Limits::min()) ? Limits::min() : To{0};
}

template <std::integral To = int, std::integral From>
constexpr To saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if (std::cmp_greater(value, Limits::max()))
        return Limits::max();
    return std::cmp_less(value, Limits::min()) ? Limits::min() : static_cast<To>(value);
}

constexpr int saturatingAdd(int a, int b) {
    return saturate(std::int64_t{a} + b);
}

} // namespace engine
