#pragma once

#include <memory>

namespace vantrell {

template <auto Release>
struct Releaser
{
    void operator()(auto *object) const
    {
        // FFmpeg's functions take the pointer's address, in order to clear it.
        if constexpr (requires { Release(object); })
            Release(object);
        else
            Release(&object);
    }
};

/// Owns an object of a C library, and hands it to the library's function for releasing it.
template <typename Object, auto Release>
using Owned = std::unique_ptr<Object, Releaser<Release>>;

} // namespace vantrell
