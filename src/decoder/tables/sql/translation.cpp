#include "decoder/tables/sql/translation.h"

#include "decoder/tables/sql/conversions.h"
#include "decoder/tables/sql/expression_parser.h"
#include "decoder/tables/sql/selection.h"

#include <algorithm>

namespace vantrell::decoder {

namespace {

// What may follow a table and is not its alias, whether or not it is understood.
constexpr const char *WordsAfterTable[] = {"where", "group", "having",  "order", "union", "on",
                                           "inner", "left",  "right",   "join",  "full",  "outer",
                                           "cross", "in",    "natural", "limit", "using"};

class QueryParser
{
public:
    explicit QueryParser(const QString &statement) : m_tokens(statement) {}

    Translation ParseStatement()
    {
        const QString sql = ParseQuery();
        m_tokens.Accept(";");
        if (m_tokens.Peek().Kind != Token::End)
            throw m_tokens.Unexpected();
        return {sql, m_expressions.Constants(), m_tables, m_expressions.Columns()};
    }

private:
    QString ParseQuery()
    {
        Selection first = ParseSelection();
        if (!m_tokens.Sees("union")) {
            first.Order = ParseOrder();
            return SelectionSql(first);
        }
        QString sql = UnionMemberSql(first);
        while (m_tokens.Accept("union")) {
            sql += m_tokens.Accept("all") ? " UNION ALL " : " UNION ";
            sql += UnionMemberSql(ParseSelection());
        }
        return sql + OrderSql(ParseOrder());
    }

    static QString UnionMemberSql(const Selection &selection)
    {
        if (selection.Top)
            throw Refusal("TOP cannot be used with UNION.");
        return SelectionSql(selection);
    }

    Selection ParseSelection()
    {
        Selection selection;
        m_tokens.Expect("select");
        ParseQuantity(selection);
        do {
            selection.Items.push_back(ParseItem());
        } while (m_tokens.Accept(","));
        if (m_tokens.Accept("from"))
            selection.From = ParseFrom();
        if (m_tokens.Accept("where"))
            selection.Where = m_expressions.Parse();
        if (m_tokens.Accept("group")) {
            m_tokens.Expect("by");
            selection.Groups = m_expressions.ParseList();
        }
        if (m_tokens.Accept("having"))
            selection.Having = m_expressions.Parse();
        return selection;
    }

    void ParseQuantity(Selection &selection)
    {
        if (m_tokens.Accept("distinct"))
            selection.Keep = Selection::Distinct;
        else if (m_tokens.Accept("distinctrow"))
            selection.Keep = Selection::DistinctRow;
        else
            m_tokens.Accept("all");

        if (m_tokens.Peek(1).Kind == Token::Number && m_tokens.Accept("top")) {
            selection.Top = ToInteger(m_tokens.Take().Content);
            selection.TopIsPercent = m_tokens.Accept("percent");
        }
    }

    Selection::Item ParseItem()
    {
        Selection::Item item;
        if (m_tokens.Sees(".", 1) && m_tokens.Sees("*", 2)) {
            item.Name = m_tokens.TakeName();
            m_tokens.Expect(".");
        }
        if (m_tokens.Accept("*"))
            return item;
        item.Value = m_expressions.Parse();
        if (m_tokens.Accept("as"))
            item.Name = m_tokens.TakeName();
        return item;
    }

    Source ParseFrom()
    {
        Source source = ParseJoins();
        while (m_tokens.Accept(","))
            source = source.JoinedTo(",", ParseJoins());
        return source;
    }

    Source ParseJoins()
    {
        Source source = ParseTable();
        for (;;) {
            const auto side = m_tokens.AcceptAny({"inner", "left", "right"});
            if (!side && !m_tokens.Sees("join"))
                return source;
            m_tokens.Accept("outer");
            m_tokens.Expect("join");
            source = source.JoinedTo(side.value_or("inner") + " JOIN", ParseTable());
            m_tokens.Expect("on");
            source.Sql += " ON " + ConditionSql(m_expressions.Parse());
        }
    }

    Source ParseTable()
    {
        if (!m_tokens.Accept("("))
            return ParseNamedTable();
        const bool isQuery = m_tokens.Sees("select");
        const Source inner = isQuery ? Source{'(' + ParseQuery() + ')', {}, false} : ParseJoins();
        m_tokens.Expect(")");
        return isQuery ? WithAlias(inner, "Query") : inner;
    }

    Source ParseNamedTable()
    {
        const QString stem = m_tokens.TakeName();
        const QString name = m_tokens.Accept(".") ? stem + '.' + m_tokens.TakeName() : stem;
        if (!m_tables.contains(name))
            m_tables.append(name);
        return WithAlias({LoadedName(m_tables.indexOf(name))}, stem);
    }

    Source WithAlias(const Source &table, const QString &otherwise)
    {
        const bool seesKeyword =
            std::any_of(std::begin(WordsAfterTable), std::end(WordsAfterTable),
                        [this](const char *word) { return m_tokens.Sees(word); });
        const bool hasAlias = m_tokens.Accept("as") || (m_tokens.SeesName() && !seesKeyword);
        const QString alias = hasAlias ? m_tokens.TakeName() : otherwise;
        return {table.Sql + " AS " + Quoted(alias), {alias}, table.IsFlat};
    }

    std::vector<Selection::SortKey> ParseOrder()
    {
        std::vector<Selection::SortKey> order;
        if (!m_tokens.Accept("order"))
            return order;
        m_tokens.Expect("by");
        do {
            order.push_back({ParseSortValue(), m_tokens.AcceptAny({"asc", "desc"}) == "desc"});
        } while (m_tokens.Accept(","));
        return order;
    }

    // A bare number counts the selected columns.
    Expression ParseSortValue()
    {
        const Token first = m_tokens.Peek();
        const Expression value = m_expressions.Parse();
        if (first.Kind == Token::Number && value.Kind == Expression::Finished)
            return {Expression::Finished, QString::number(ToInteger(first.Content))};
        return value;
    }

    Tokens m_tokens;
    ExpressionParser m_expressions{m_tokens, [this] { return ParseQuery(); }};
    QStringList m_tables;
};

} // namespace

QString LoadedName(qsizetype index)
{
    return "loaded" + QString::number(index);
}

Translation Translate(const QString &statement)
{
    return QueryParser(statement).ParseStatement();
}

} // namespace vantrell::decoder
