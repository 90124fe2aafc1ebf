#pragma once

#include <QByteArray>
#include <QString>

namespace vantrell::decoder {

/// Writes a file into the temporary folder and answers its path. The program makes that folder
/// for one job, and removes it however the job ends. Throws Refusal.
QString WriteTemporaryFile(const QString &name, const QByteArray &bytes);

} // namespace vantrell::decoder
