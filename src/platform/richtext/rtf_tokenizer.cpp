#include "platform/richtext/rtf_tokenizer.h"

#include <algorithm>

namespace vantrell {

namespace {

using Type = RtfToken::Type;

// More than any document needs, and little enough for a sum of a few parameters to fit an int.
constexpr qint64 LargestParameter = 1 << 28;

bool IsLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

bool IsIgnored(char character)
{
    return uchar(character) < ' ' && character != '\t';
}

bool IsText(char character)
{
    return !IsIgnored(character) && character != '\\' && character != '{' && character != '}';
}

QByteArray BytesOf(std::string_view view)
{
    return {view.data(), qsizetype(view.size())};
}

} // namespace

RtfTokenizer::RtfTokenizer(const QByteArray &rtf) : m_rest(rtf.constData(), rtf.size()) {}

std::optional<RtfToken> RtfTokenizer::NextWithin(int depth)
{
    TakeWhile(IsIgnored);
    if (m_rest.empty() || m_depth < depth)
        return std::nullopt;
    RtfToken token = ReadToken();
    if (m_depth < depth)
        return std::nullopt;
    return token;
}

void RtfTokenizer::SkipGroup()
{
    const int depth = m_depth;
    while (NextWithin(depth)) {
    }
}

RtfToken RtfTokenizer::ReadToken()
{
    if (Accept('{')) {
        ++m_depth;
        return {.Kind = Type::GroupStart};
    }
    if (Accept('}')) {
        --m_depth;
        return {.Kind = Type::GroupEnd};
    }
    if (Accept('\\'))
        return ReadEscape();
    return {.Kind = Type::Text, .Bytes = BytesOf(TakeWhile(IsText))};
}

RtfToken RtfTokenizer::ReadEscape()
{
    if (!m_rest.empty() && IsLetter(m_rest.front()))
        return ReadControlWord();
    const std::string_view symbol = Take(1);
    if (symbol == "'")
        return {.Kind = Type::Text, .Bytes = QByteArray::fromHex(BytesOf(Take(2)))};
    if (symbol == "\\" || symbol == "{" || symbol == "}")
        return {.Kind = Type::Text, .Bytes = BytesOf(symbol)};
    if (symbol == "\r" || symbol == "\n")
        return {.Kind = Type::Control, .Word = "par"};
    return {.Kind = Type::Control, .Word = symbol};
}

RtfToken RtfTokenizer::ReadControlWord()
{
    const RtfToken token{
        .Kind = Type::Control, .Word = TakeWhile(IsLetter), .Parameter = ReadParameter()};
    Accept(' ');
    if (token.Word == "bin")
        return {.Kind = Type::Binary, .Bytes = BytesOf(Take(std::max(token.Number(), 0)))};
    return token;
}

std::optional<int> RtfTokenizer::ReadParameter()
{
    const bool negative = m_rest.size() > 1 && IsDigit(m_rest[1]) && Accept('-');
    const std::string_view digits = TakeWhile(IsDigit);
    if (digits.empty())
        return std::nullopt;
    qint64 value = 0;
    for (const char digit : digits)
        value = std::min(value * 10 + (digit - '0'), LargestParameter);
    return int(negative ? -value : value);
}

std::string_view RtfTokenizer::Take(size_t count)
{
    const std::string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(taken.size());
    return taken;
}

std::string_view RtfTokenizer::TakeWhile(bool (*belongs)(char))
{
    return Take(std::find_if_not(m_rest.begin(), m_rest.end(), belongs) - m_rest.begin());
}

bool RtfTokenizer::Accept(char character)
{
    return m_rest.starts_with(character) && !Take(1).empty();
}

} // namespace vantrell
