#pragma once

#include <QStringList>

namespace vantrell {

inline constexpr int NoCageExitCode = 77;

/// From now on the kernel lets this thread, and whatever it starts, change nothing outside the
/// folder, look into no other folders than the system's and `alsoListed`, and run no program but
/// the decoder. False when the kernel cannot do that (Landlock, Linux 5.19).
[[nodiscard]] bool EnterCage(const QString &folder, const QString &alsoListed);

} // namespace vantrell
