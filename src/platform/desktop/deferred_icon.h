#pragma once

#include <QIcon>

#include <functional>

namespace vantrell {

/// An icon that `make` draws only when it is first painted or measured. For the pictures of
/// controls that are seldom shown, whose loading would otherwise hold up the first window.
QIcon DeferredIcon(std::function<QIcon()> make);

} // namespace vantrell
