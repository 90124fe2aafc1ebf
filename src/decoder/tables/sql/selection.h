#pragma once

#include "decoder/tables/sql/expression.h"

#include <optional>

namespace vantrell::decoder {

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
    std::vector<Item> Items;
    QString FromSql;
    bool HasSeveralTables = false;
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
