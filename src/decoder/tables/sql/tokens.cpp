#include "decoder/tables/sql/tokens.h"

#include <QRegularExpression>

namespace vantrell::decoder {

namespace {

// They bound the recursion of everything that works on a statement.
constexpr int MostTokens = 2000;
constexpr int DeepestBrackets = 40;

// The groups are in the order of Token::Type.
constexpr char TokenPattern[] = R"(([\p{L}_][\p{L}\p{N}_]*\$?))"
                                R"(|(\[[^\]\x00]+\]|`[^`\x00]+`))"
                                R"(|((?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?))"
                                R"(|("(?:[^"]++|"")*+"|'(?:[^']++|'')*+'))"
                                R"(|(#[^#]*#))"
                                R"(|(<>|<=|>=|\S))";

Token TokenOf(const QRegularExpressionMatch &match)
{
    const auto kind = Token::Type(match.lastCapturedIndex() - 1);
    const QString written = match.captured();
    if (kind != Token::BracketedName && kind != Token::Text && kind != Token::Date)
        return {kind, written};
    QString content = written.sliced(1).chopped(1);
    if (kind == Token::Text)
        content.replace(QString(2, written[0]), written.first(1));
    return {kind, content};
}

} // namespace

Tokens::Tokens(const QString &statement)
{
    static const QRegularExpression pattern(TokenPattern);
    int depth = 0;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(statement)) {
        m_tokens.append(TokenOf(match));
        depth += (match.capturedView() == u"(") - (match.capturedView() == u")");
        if (m_tokens.size() > MostTokens || depth > DeepestBrackets)
            throw Refusal("The query is too complex.");
    }
}

bool Tokens::Sees(const char *spelling, int ahead) const
{
    const Token token = Peek(ahead);
    return (token.Kind == Token::Word || token.Kind == Token::Symbol)
           && token.Content.compare(QLatin1StringView(spelling), Qt::CaseInsensitive) == 0;
}

bool Tokens::Accept(const char *spelling)
{
    const bool isNext = Sees(spelling);
    m_next += isNext;
    return isNext;
}

std::optional<QString> Tokens::AcceptAny(std::initializer_list<const char *> spellings)
{
    for (const char *spelling : spellings) {
        if (Accept(spelling))
            return spelling;
    }
    return std::nullopt;
}

void Tokens::Expect(const char *spelling)
{
    if (!Accept(spelling))
        throw Unexpected();
}

bool Tokens::SeesName(int ahead) const
{
    return Peek(ahead).Kind == Token::Word || Peek(ahead).Kind == Token::BracketedName;
}

QString Tokens::TakeName()
{
    if (!SeesName())
        throw Unexpected();
    return Take().Content;
}

Refusal Tokens::Unexpected() const
{
    if (Peek().Kind == Token::End)
        return Refusal("The query ends too early.");
    return Refusal(QString("The query is not understood at \"%1\".").arg(Peek().Content));
}

} // namespace vantrell::decoder
