#pragma once

#include "decoder/tables/value.h"

#include <QByteArrayView>

namespace vantrell::decoder {

/// The ending of the memo file that belongs to a dBASE or FoxPro table: "dbt" or "fpt".
QString DbaseMemoEnding(QByteArrayView table);

/// Reads the live records of a dBASE or FoxPro table. The memo file is empty when there is none.
/// Throws Refusal.
RecordSet ReadDbase(QByteArrayView table, QByteArrayView memos);

} // namespace vantrell::decoder
