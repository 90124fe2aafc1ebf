#pragma once

#include <QtGlobal>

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

} // namespace vantrell
