#pragma once

#include "support/bytes.h"

#include <QByteArray>
#include <QImage>

#include <stop_token>

namespace vantrell {

/// A picture as a file in a format that Qt writes.
QByteArray Encoded(const QImage &picture, const char *format);

/// An EPS file of 4 by 2 points that runs this program.
QByteArray EpsRunning(const QByteArray &program);

/// A small picture as text, with "/" between the rows and a letter for each pixel: one of
/// "krgybmcw" for the nearest pure colour, or "." when it is transparent.
QString Sketch(const QImage &picture);

/// Why a file cannot be loaded; empty when it can.
QString LoadFailure(const QString &path, const std::stop_token &stop = {});

} // namespace vantrell
