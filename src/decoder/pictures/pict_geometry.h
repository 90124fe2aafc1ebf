#pragma once

#include "decoder/byte_reader.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRect>

// The ways in which a PICT file writes places and outlines. All throw Refusal.

namespace vantrell::decoder {

QPoint TakePictPoint(Cursor &cursor);
QRect TakePictRectangle(Cursor &cursor);
QPolygonF TakePictPolygon(Cursor &cursor);
QPainterPath TakePictRegion(Cursor &cursor);

} // namespace vantrell::decoder
