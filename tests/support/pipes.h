#pragma once

#include <QString>

#include <thread>

namespace vantrell {

/// A named pipe, with a writer that opens it now and then and closes it again at once: a reader
/// that waits for a writer then goes on, and finds the pipe empty, so a fault hangs no test.
class Pipe
{
public:
    explicit Pipe(const QString &path);

private:
    std::jthread m_writer;
};

/// A device of the system's, such as "zero", as it may be given to a test that should leave it
/// alone: the system's own for a user, who cannot replace it, and a node of the same device in
/// the folder for the superuser, who could. Empty where there is none to be had.
QString SystemDevice(const QString &name, const QString &folder);

} // namespace vantrell
