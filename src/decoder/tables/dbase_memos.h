#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace vantrell::decoder {

/// The text that starts at a block of a dBASE III or IV memo file (.dbt). Throws Refusal.
QByteArray DbaseMemo(QByteArrayView file, qint64 block);

/// The text that starts at a block of a FoxPro memo file (.fpt). Throws Refusal.
QByteArray FoxProMemo(QByteArrayView file, qint64 block);

} // namespace vantrell::decoder
