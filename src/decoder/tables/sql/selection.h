#pragma once

#include "decoder/tables/sql/expression.h"

#include <QStringList>

#include <optional>

namespace vantrell::decoder {

/// What stands after FROM: a table, a nested query, or a join of those.
struct Source
{
    QString Sql;
    QStringList Names;  ///< by which the query knows the tables
    bool IsFlat = true; ///< has no nested query, and no join in brackets on the right

    /// This source and another, with a comma or the words of a join between them.
    Source JoinedTo(const QString &words, const Source &other) const;
};

/// One SELECT, as it was written.
struct Selection
{
    enum Duplicates { All, Distinct, DistinctRow };

    struct Item
    {
        std::optional<Expression> Value; ///< none for a star
        QString Name;                    ///< its alias, or the table before a star
    };

    struct SortKey
    {
        Expression Value;
        bool IsDescending = false;
    };

    Duplicates Keep = All;
    std::optional<int> Top;
    bool TopIsPercent = false;
    std::vector<Item> Items;
    Source From;
    std::optional<Expression> Where;
    std::vector<Expression> Groups;
    std::optional<Expression> Having;
    std::vector<SortKey> Order;
};

/// SQLite's SQL for it. Throws Refusal where SQLite would answer with values picked at random.
QString SelectionSql(const Selection &selection);

/// SQLite's ORDER BY clause; empty without keys.
QString OrderSql(const std::vector<Selection::SortKey> &order);

} // namespace vantrell::decoder
