#pragma once

#include <memory>

namespace vantrell {

template <auto Release>
struct Releaser
{
    void operator()(auto *object) const { Release(object); }
};

/// Owns an object of a C library, and hands it to the library's function for releasing it.
template <typename Object, auto Release>
using Owned = std::unique_ptr<Object, Releaser<Release>>;

} // namespace vantrell
