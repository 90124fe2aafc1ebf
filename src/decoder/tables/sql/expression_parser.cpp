#include "decoder/tables/sql/expression_parser.h"

#include "decoder/tables/sql/conversions.h"
#include "decoder/tables/sql/functions.h"

#include <algorithm>
#include <utility>

namespace vantrell::decoder {

namespace {

template <typename... Operands>
Expression Node(Expression::Type kind, const QString &text, Operands... operands)
{
    Expression node{kind, text};
    (node.Operands.push_back(std::move(operands)), ...);
    return node;
}

Expression NotIf(bool isNegated, Expression condition)
{
    return isNegated ? Node(Expression::Logic, "not", std::move(condition)) : condition;
}

Expression::Type KindOfCall(const QString &name, size_t argumentCount)
{
    if (QStringList{"count", "sum", "avg", "min", "max"}.contains(name) && argumentCount == 1)
        return Expression::Aggregate;
    if (name == "iif" && argumentCount == 3)
        return Expression::Choice;
    for (const SqlFunction &function : SqlFunctions()) {
        if (name == function.Name && argumentCount >= function.FewestArguments
            && argumentCount <= function.MostArguments)
            return Expression::Call;
    }
    throw Refusal(
        QString("There is no function %1 that takes %2 values.").arg(name).arg(argumentCount));
}

} // namespace

ExpressionParser::ExpressionParser(Tokens &tokens, std::function<QString()> parseQuery)
    : m_tokens(tokens), m_parseQuery(std::move(parseQuery))
{}

Expression ExpressionParser::Parse()
{
    return ParseChain(Expression::Logic, {"or"}, &ExpressionParser::ParseAnd);
}

std::vector<Expression> ExpressionParser::ParseList()
{
    std::vector<Expression> list;
    do {
        list.push_back(Parse());
    } while (m_tokens.Accept(","));
    return list;
}

Expression ExpressionParser::ParseChain(Expression::Type kind,
                                        std::initializer_list<const char *> operators, Level next)
{
    Expression chain = (this->*next)();
    while (const auto name = m_tokens.AcceptAny(operators))
        chain = Node(kind, *name, std::move(chain), (this->*next)());
    return chain;
}

Expression ExpressionParser::ParseAnd()
{
    return ParseChain(Expression::Logic, {"and"}, &ExpressionParser::ParseNot);
}

Expression ExpressionParser::ParseNot()
{
    return m_tokens.Accept("not") ? NotIf(true, ParseNot()) : ParseComparison();
}

Expression ExpressionParser::ParseComparison()
{
    Expression subject = ParseChain(Expression::Call, {"=", "<>", "<", "<=", ">", ">="},
                                    &ExpressionParser::ParseJoinedTexts);
    if (m_tokens.Accept("is")) {
        const bool isNegated = m_tokens.Accept("not");
        m_tokens.Expect("null");
        return NotIf(isNegated, Node(Expression::Call, "isnull", std::move(subject)));
    }
    const bool isNegated = m_tokens.Accept("not");
    if (isNegated || m_tokens.Sees("like") || m_tokens.Sees("between") || m_tokens.Sees("in"))
        return NotIf(isNegated, ParseTest(std::move(subject)));
    return subject;
}

Expression ExpressionParser::ParseTest(Expression subject)
{
    if (m_tokens.Accept("like"))
        return Node(Expression::Call, " like", std::move(subject), ParseJoinedTexts());
    if (m_tokens.Accept("between")) {
        Expression bound = ParseJoinedTexts();
        m_tokens.Expect("and");
        return Node(Expression::Call, " between", std::move(subject), std::move(bound),
                    ParseJoinedTexts());
    }
    m_tokens.Expect("in");
    if (m_tokens.Sees("select", 1))
        return Node(Expression::Membership, ParseNestedQuery(), std::move(subject));
    m_tokens.Expect("(");
    Expression among{Expression::Call, " among", ParseList()};
    among.Operands.insert(among.Operands.begin(), std::move(subject));
    m_tokens.Expect(")");
    return among;
}

Expression ExpressionParser::ParseJoinedTexts()
{
    return ParseChain(Expression::Call, {"&"}, &ExpressionParser::ParseSum);
}

Expression ExpressionParser::ParseSum()
{
    return ParseChain(Expression::Call, {"+", "-"}, &ExpressionParser::ParseRemainder);
}

Expression ExpressionParser::ParseRemainder()
{
    return ParseChain(Expression::Call, {"mod"}, &ExpressionParser::ParseWholeDivision);
}

Expression ExpressionParser::ParseWholeDivision()
{
    return ParseChain(Expression::Call, {"\\"}, &ExpressionParser::ParseProduct);
}

Expression ExpressionParser::ParseProduct()
{
    return ParseChain(Expression::Call, {"*", "/"}, &ExpressionParser::ParseSigned);
}

Expression ExpressionParser::ParseSigned()
{
    if (m_tokens.Accept("-"))
        return Node(Expression::Call, " negative", ParseSigned());
    m_tokens.Accept("+");
    return ParseChain(Expression::Call, {"^"}, &ExpressionParser::ParsePrimary);
}

Expression ExpressionParser::ParsePrimary()
{
    switch (m_tokens.Peek().Kind) {
    case Token::Number:
        return Constant(ToNumber(m_tokens.Take().Content));
    case Token::Text:
        return Constant(m_tokens.Take().Content);
    case Token::Date:
        return Constant(ToMoment(m_tokens.Take().Content));
    case Token::Word:
        if (const auto word = m_tokens.AcceptAny({"true", "false", "null"}))
            return Constant(word == "null" ? Value() : Value(word == "true"));
        if (m_tokens.Accept("exists"))
            return Node(Expression::Finished, "(-EXISTS (" + ParseNestedQuery() + "))");
        return m_tokens.Sees("(", 1) ? ParseCall() : ParseColumn();
    case Token::BracketedName:
        return ParseColumn();
    default:
        return ParseBrackets();
    }
}

Expression ExpressionParser::ParseBrackets()
{
    if (m_tokens.Sees("select", 1)) {
        // SQLite by itself would take the first of several records.
        return Node(Expression::Finished,
                    "(WITH found(value) AS (" + ParseNestedQuery() + ") SELECT "
                        + CallSql(" only", "count(*) + 0.0, value") + " FROM found)");
    }
    m_tokens.Expect("(");
    Expression inner = Parse();
    m_tokens.Expect(")");
    return inner;
}

Expression ExpressionParser::ParseCall()
{
    // Left$() is Left().
    Expression call{Expression::Aggregate, m_tokens.TakeName().toLower().remove('$')};
    m_tokens.Expect("(");
    if (call.Text != "count" || !m_tokens.Accept("*")) {
        if (!m_tokens.Sees(")"))
            call.Operands = ParseList();
        call.Kind = KindOfCall(call.Text, call.Operands.size());
    }
    m_tokens.Expect(")");
    return call;
}

Expression ExpressionParser::ParseColumn()
{
    Expression column{Expression::Column, m_tokens.TakeName()};
    if (m_tokens.AcceptAny({".", "!"}))
        column.Table = std::exchange(column.Text, m_tokens.TakeName());
    m_columns.append(column.Text);
    return column;
}

QString ExpressionParser::ParseNestedQuery()
{
    m_tokens.Expect("(");
    const QString sql = m_parseQuery();
    m_tokens.Expect(")");
    return sql;
}

Expression ExpressionParser::Constant(const Value &value)
{
    // Equal constants get the same number, so that equal expressions are known as such.
    const auto index =
        std::find(m_constants.begin(), m_constants.end(), value) - m_constants.begin();
    if (index == std::ssize(m_constants))
        m_constants.push_back(value);
    return Node(Expression::Finished, '?' + QString::number(index + 1));
}

} // namespace vantrell::decoder
