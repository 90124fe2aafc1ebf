#pragma once

#include "decoder/tables/value.h"

#include <QByteArray>

namespace vantrell::decoder {

/// Reads the first sheet of a Lotus file that holds anything. Throws Refusal.
RecordSet ReadLotus(const QByteArray &file);

} // namespace vantrell::decoder
