#include "decoder/tables/sql/expression.h"

#include <QStringList>

#include <algorithm>

namespace vantrell::decoder {

namespace {

bool IsSameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString OperandsSql(const Expression &expression)
{
    QStringList operands;
    for (const Expression &operand : expression.Operands)
        operands.append(ValueSql(operand));
    return operands.join(", ");
}

QString AggregateSql(const Expression &aggregate)
{
    const QString operand = OperandsSql(aggregate);
    if (aggregate.Text == "count")
        return "CAST(count(" + operand + ") AS REAL)";
    if (aggregate.Text == "min" || aggregate.Text == "max")
        return aggregate.Text + '(' + operand + ')';
    return CallSql(aggregate.Text, operand);
}

QString ComputedSql(const Expression &expression)
{
    const std::vector<Expression> &operands = expression.Operands;
    switch (expression.Kind) {
    case Expression::Call:
        return CallSql(expression.Text, OperandsSql(expression));
    case Expression::Aggregate:
        return AggregateSql(expression);
    case Expression::Choice:
        return "CASE WHEN " + ConditionSql(operands[0]) + " THEN " + ValueSql(operands[1])
               + " ELSE " + ValueSql(operands[2]) + " END";
    case Expression::Logic:
    case Expression::Membership:
        // True is 1 there and -1 here.
        return "(-" + ConditionSql(expression) + ')';
    default:
        return expression.Text;
    }
}

bool EquatesColumns(const Expression &expression)
{
    return expression.Kind == Expression::Call && expression.Text == "="
           && expression.Operands[0].Kind == Expression::Column
           && expression.Operands[1].Kind == Expression::Column;
}

} // namespace

QString Quoted(QString name)
{
    // In double quotes, a misspelled name would silently become a text.
    return '`' + name.replace('`', "``") + '`';
}

QString CallSql(const QString &function, const QString &arguments)
{
    return Quoted(FunctionPrefix + function) + '(' + arguments + ')';
}

QString ValueSql(const Expression &expression)
{
    if (expression.Kind != Expression::Column)
        return ComputedSql(expression) + " COLLATE " + TextCollation;
    const QString column = Quoted(expression.Text);
    return expression.Table.isEmpty() ? column : Quoted(expression.Table) + '.' + column;
}

QString ConditionSql(const Expression &expression)
{
    const std::vector<Expression> &operands = expression.Operands;
    if (expression.Kind == Expression::Logic && operands.size() == 1)
        return "(NOT " + ConditionSql(operands[0]) + ')';
    if (expression.Kind == Expression::Logic) {
        return '(' + ConditionSql(operands[0]) + ' ' + expression.Text + ' '
               + ConditionSql(operands[1]) + ')';
    }
    if (expression.Kind == Expression::Membership)
        return '(' + ValueSql(operands[0]) + " IN (" + expression.Text + "))";
    // SQLite builds an index for a join only when it makes the comparison itself.
    if (EquatesColumns(expression))
        return '(' + ValueSql(operands[0]) + " = " + ValueSql(operands[1]) + ')';
    return CallSql("cdbl", ValueSql(expression));
}

bool IsSame(const Expression &a, const Expression &b)
{
    return a.Kind == b.Kind && IsSameName(a.Text, b.Text)
           && (a.Table.isEmpty() || b.Table.isEmpty() || IsSameName(a.Table, b.Table))
           && std::equal(a.Operands.begin(), a.Operands.end(), b.Operands.begin(), b.Operands.end(),
                         IsSame);
}

bool HasAggregate(const Expression &expression)
{
    return expression.Kind == Expression::Aggregate
           || std::any_of(expression.Operands.begin(), expression.Operands.end(), HasAggregate);
}

std::vector<Expression> LooseColumns(const Expression &expression,
                                     const std::vector<Expression> &groups)
{
    const auto isThis = [&](const Expression &group) { return IsSame(group, expression); };
    if (expression.Kind == Expression::Aggregate
        || std::any_of(groups.begin(), groups.end(), isThis))
        return {};
    if (expression.Kind == Expression::Column)
        return {expression};
    std::vector<Expression> columns;
    for (const Expression &operand : expression.Operands) {
        const std::vector<Expression> more = LooseColumns(operand, groups);
        columns.insert(columns.end(), more.begin(), more.end());
    }
    return columns;
}

} // namespace vantrell::decoder
