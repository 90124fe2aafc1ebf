#pragma once

#include <QByteArray>

#include <optional>
#include <string_view>

namespace vantrell {

struct RtfToken
{
    enum class Type { GroupStart, GroupEnd, Control, Text, Binary };

    Type Kind;
    std::string_view Word;        ///< of a control word or symbol, without the backslash
    std::optional<int> Parameter; ///< of a control word
    QByteArray Bytes;             ///< of text, still in its code page, or of binary data

    int Number() const { return Parameter.value_or(0); }

    /// A switch such as bold is on unless its parameter is 0.
    bool IsOn() const { return Parameter != 0; }
};

/// Cuts RTF into tokens. The bytes must outlive the tokenizer and its tokens.
class RtfTokenizer
{
public:
    explicit RtfTokenizer(const QByteArray &rtf);

    /// The number of open groups.
    int Depth() const { return m_depth; }

    /// The next token; none when the input ends or the group of this depth has just been closed.
    std::optional<RtfToken> NextWithin(int depth);

    /// Passes over the rest of the innermost group, with its closing brace.
    void SkipGroup();

private:
    RtfToken ReadToken();
    RtfToken ReadEscape();
    RtfToken ReadControlWord();
    std::optional<int> ReadParameter();
    std::string_view Take(size_t count);
    std::string_view TakeWhile(bool (*belongs)(char));
    bool Accept(char character);

    std::string_view m_rest;
    int m_depth = 0;
};

} // namespace vantrell
