#pragma once

#include <QString>

#include <functional>

#include <sys/resource.h>

namespace vantrell {

/// No file can grow beyond 1000 bytes for as long as this lives.
class FullDisk
{
public:
    FullDisk();
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_before{};
};

/// Runs a step while the disk is full. Answers the description of its failure, or nothing.
QString FailureWhenFull(const std::function<void()> &step);

} // namespace vantrell
