#pragma once

#include "decoder/refusal.h"
#include "decoder/tables/value.h"

#include <QByteArrayView>

namespace vantrell::decoder {

/// Turns every value that `read` answers into text. A refusal is a proper answer too.
template <typename Read>
void ShowOrRefuse(Read read)
{
    try {
        for (const Record &record : read().Records) {
            for (const Value &value : record)
                ToText(value);
        }
    } catch (const Refusal &) {
    }
}

/// Takes the input for a table file, which the word MEMOFILE and a memo file may follow.
inline void FuzzWithMemos(QByteArrayView input, RecordSet (*read)(QByteArrayView, QByteArrayView))
{
    constexpr QByteArrayView Separator = "MEMOFILE";
    const qsizetype end = input.indexOf(Separator);
    ShowOrRefuse([=] {
        return end < 0 ? read(input, {})
                       : read(input.first(end), input.sliced(end + Separator.size()));
    });
}

} // namespace vantrell::decoder
