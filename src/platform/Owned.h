#pragma once

#include <memory>

namespace platform {

template <auto destroy>
struct Destroyer {
    template <class T>
    void operator()(T* object) const {
        destroy(object);
    }
};

// Owns an object of a C library, given the function that frees it.
template <class T, auto destroy>
using Owned = std::unique_ptr<T, Destroyer<destroy>>;

} // namespace platform
