#pragma once

#include <QString>

#include <vector>

namespace vantrell::decoder {

/// SQLite knows our functions by this prefix and their name, so that none of its own is reached.
inline constexpr QLatin1StringView FunctionPrefix("own ");

/// The name under which SQLite knows CompareTexts().
inline constexpr char TextCollation[] = "dictionary";

struct Expression
{
    enum Type {
        Column,     ///< the text is its name
        Finished,   ///< the text is SQLite's SQL for a value
        Call,       ///< the text names one of SqlFunctions()
        Aggregate,  ///< "count", "sum", "avg", "min" or "max"
        Choice,     ///< a condition and the values for either outcome
        Logic,      ///< "and", "or" or "not"
        Membership, ///< the text is SQLite's SQL for the query that may hold the operand
    };

    Type Kind = Finished;
    QString Text;
    std::vector<Expression> Operands;
    QString Table; ///< of a column, when it was named
};

/// A name as SQLite wants it.
QString Quoted(QString name);

/// SQLite's SQL for a call of one of our functions.
QString CallSql(const QString &function, const QString &arguments);

/// SQLite's SQL for an expression's value.
QString ValueSql(const Expression &expression);

/// SQLite's SQL for whether an expression holds.
QString ConditionSql(const Expression &expression);

bool IsSame(const Expression &a, const Expression &b);
bool HasAggregate(const Expression &expression);

/// The columns that are neither inside an aggregate nor inside one of the groups.
std::vector<Expression> LooseColumns(const Expression &expression,
                                     const std::vector<Expression> &groups);

} // namespace vantrell::decoder
