#pragma once

#include "support/child_process.h"
#include "support/scratch_folder.h"

#include <QSize>

namespace vantrell {

/// A private X server with a window manager and an empty home folder.
class VirtualDesktop
{
public:
    /// Returns once windows are being managed; throws std::runtime_error if that never happens.
    explicit VirtualDesktop(QSize screen = {1024, 768});

    /// The environment for a program that is to appear on this desktop.
    const QProcessEnvironment &Environment() const { return m_environment; }

    const ScratchFolder &Home() const { return m_home; }

private:
    ScratchFolder m_home;
    QProcessEnvironment m_environment;
    ChildProcess m_server;
    ChildProcess m_windowManager;
};

} // namespace vantrell
