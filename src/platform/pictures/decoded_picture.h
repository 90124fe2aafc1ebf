#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <stop_token>

namespace vantrell {

/// Has the decoder program read a picture in the format that an ending such as "wmf" names.
/// Events run meanwhile. Throws Failure.
QImage DecodePicture(const QString &ending, const QByteArray &bytes, const std::stop_token &stop);

/// The picture in an answer of the decoder, which a file may have led astray. Throws Failure.
QImage PictureFromAnswer(const QByteArray &answer);

} // namespace vantrell
