#pragma once

#include <QByteArray>
#include <QImage>

namespace vantrell::decoder {

/// Draws a WPG file on a transparent ground, which takes a QGuiApplication for the fonts. Null
/// when it holds a bitmap, or neither shapes nor texts.
QImage ReadWpgDrawing(const QByteArray &bytes);

} // namespace vantrell::decoder
