#pragma once

#include "decoder/tables/value.h"

#include <QByteArrayView>

namespace vantrell::decoder {

class CodePage;

struct ParadoxField
{
    quint8 Type = 0;
    quint8 Length = 0; ///< of a decimal, the number of digits after the point

    /// The bytes that it takes of a record.
    int Size() const;
};

/// The value that a field's bytes stand for. The memo file is empty when there is none.
/// Throws Refusal.
Value ParadoxValue(ParadoxField field, QByteArrayView bytes, QByteArrayView memos,
                   CodePage &codePage);

} // namespace vantrell::decoder
