#pragma once

#include "decoder/tables/sql/expression.h"
#include "decoder/tables/sql/tokens.h"
#include "decoder/tables/value.h"

#include <functional>

namespace vantrell::decoder {

/// Reads the expressions of a statement. Throws Refusal.
class ExpressionParser
{
public:
    /// `parseQuery` reads a nested query from the same tokens and answers SQLite's SQL for it.
    ExpressionParser(Tokens &tokens, std::function<QString()> parseQuery);

    Expression Parse();
    std::vector<Expression> ParseList();

    /// The constants met so far. The SQL refers to them as ?1, ?2...
    const Record &Constants() const { return m_constants; }
    /// The names of the columns met so far.
    const QStringList &Columns() const { return m_columns; }

private:
    using Level = Expression (ExpressionParser::*)();

    Expression ParseChain(Expression::Type kind, std::initializer_list<const char *> operators,
                          Level next);

    // From the operators that bind least to those that bind most.
    Expression ParseAnd();
    Expression ParseNot();
    Expression ParseComparison();
    Expression ParseTest(Expression subject);
    Expression ParseJoinedTexts();
    Expression ParseSum();
    Expression ParseRemainder();
    Expression ParseWholeDivision();
    Expression ParseProduct();
    Expression ParseSigned();
    Expression ParsePrimary();

    Expression ParseBrackets();
    Expression ParseCall();
    Expression ParseColumn();
    QString ParseNestedQuery();
    Expression Constant(const Value &value);

    Tokens &m_tokens;
    std::function<QString()> m_parseQuery;
    Record m_constants;
    QStringList m_columns;
};

} // namespace vantrell::decoder
