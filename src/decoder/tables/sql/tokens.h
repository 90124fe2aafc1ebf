#pragma once

#include "decoder/refusal.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>

namespace vantrell::decoder {

struct Token
{
    enum Type { Word, BracketedName, Number, Text, Date, Symbol, End };

    Type Kind = End;
    QString Content; ///< without its brackets or quotes
};

/// Reads a statement token by token. Whatever is not as expected throws Refusal.
class Tokens
{
public:
    explicit Tokens(const QString &statement);

    Token Peek(int ahead = 0) const { return m_tokens.value(m_next + ahead); }
    Token Take() { return m_tokens.value(m_next++); }

    /// Keywords and symbols are spelled in lower case here, and in any case in the statement.
    bool Sees(const char *spelling, int ahead = 0) const;
    bool Accept(const char *spelling);
    std::optional<QString> AcceptAny(std::initializer_list<const char *> spellings);
    void Expect(const char *spelling);

    bool SeesName(int ahead = 0) const;
    QString TakeName();

    /// Says that the next token is not understood.
    Refusal Unexpected() const;

private:
    QList<Token> m_tokens;
    qsizetype m_next = 0;
};

} // namespace vantrell::decoder
