#pragma once

#include "support/child_process.h"
#include "support/scratch_folder.h"

#include <QImage>

namespace vantrell {

/// A private X server with a window manager and an empty home folder.
class VirtualDesktop
{
public:
    static constexpr QSize UsualScreen{1024, 768};

    /// Returns once windows are being managed; throws std::runtime_error if that never happens.
    explicit VirtualDesktop(QSize screen = UsualScreen);

    /// The environment for a program that is to appear on this desktop.
    const QProcessEnvironment &Environment() const { return m_environment; }

    const ScratchFolder &Home() const { return m_home; }

    QImage Screenshot() const;
    /// The screen as programs read it that take a picture of the root window, such as xwd.
    QImage ScreenshotOfRootWindow() const;

private:
    ScratchFolder m_home;
    ScratchFolder m_frameBuffer;
    QProcessEnvironment m_environment;
    ChildProcess m_server;
    ChildProcess m_windowManager;
};

} // namespace vantrell
