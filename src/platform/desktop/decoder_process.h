#pragma once

#include <QByteArray>
#include <QStringList>

#include <stop_token>

namespace vantrell {

/// Runs one job in the decoder program and answers what it wrote. Events run meanwhile.
/// Throws Failure when the job is refused, crashes, misses its deadline or is stopped.
QByteArray RunDecoder(const QStringList &arguments, const QByteArray &input,
                      const std::stop_token &stop);

} // namespace vantrell
