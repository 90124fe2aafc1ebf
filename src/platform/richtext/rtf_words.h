#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

namespace vantrell {

/// A row of a table of control words.
template <typename Value>
struct RtfWord
{
    std::string_view Word;
    Value Meaning;
};

template <typename Value, size_t Count>
std::optional<Value> MeaningOf(std::string_view word, const RtfWord<Value> (&table)[Count])
{
    const auto row = std::find_if(table, table + Count,
                                  [word](const RtfWord<Value> &each) { return each.Word == word; });
    return row == table + Count ? std::nullopt : std::optional(row->Meaning);
}

template <size_t Count>
bool IsAmong(std::string_view word, const std::string_view (&words)[Count])
{
    return std::find(words, words + Count, word) != words + Count;
}

} // namespace vantrell
