#pragma once

#include <QProcess>

#include <optional>

namespace vantrell {

/// A process that ends with this object, and also when the test itself crashes.
class ChildProcess : public QProcess
{
public:
    ChildProcess();
    ~ChildProcess() override;

    /// Waits for a line of output. Nothing when the process ends or stays silent.
    std::optional<QByteArray> NextLine();
};

} // namespace vantrell
