#pragma once

#include <QByteArray>
#include <QString>

namespace vantrell::decoder {

/// Reads a picture and answers it as wire/picture_wire.h describes. Throws Refusal.
QByteArray RunPictureJob(const QString &ending, const QByteArray &bytes);

} // namespace vantrell::decoder
