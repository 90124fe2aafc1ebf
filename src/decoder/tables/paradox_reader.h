#pragma once

#include "decoder/tables/value.h"

#include <QByteArrayView>

namespace vantrell::decoder {

/// Reads a Paradox table. The memo file (.mb) is empty when there is none. Throws Refusal.
RecordSet ReadParadox(QByteArrayView table, QByteArrayView memos);

} // namespace vantrell::decoder
