#pragma once

#include <QByteArrayView>

#include <optional>
#include <vector>

namespace vantrell::decoder {

struct DbaseField
{
    QByteArrayView Name;
    char Type = 0;
    int Offset = 0; ///< in the record
    int Size = 0;
    std::optional<int> ShortBit; ///< says that the field's last byte holds its length
    std::optional<int> NullBit;
};

/// What a dBASE or FoxPro table says about itself.
struct DbaseHeader
{
    bool HasFoxProMemos = false;
    std::optional<int> CodePageNumber;
    std::vector<DbaseField> Fields;
    DbaseField Flags; ///< the hidden field that holds the bits of the others
    int RecordSize = 0;
    QByteArrayView Records;
};

/// The result points into the table's bytes. Throws Refusal.
DbaseHeader ReadDbaseHeader(QByteArrayView table);

} // namespace vantrell::decoder
