#include "decoder/tables/sql/selection.h"

#include "decoder/refusal.h"

#include <QStringList>

#include <algorithm>

namespace vantrell::decoder {

namespace {

using Item = Selection::Item;

QString Clause(const char *keywords, const QStringList &terms)
{
    return terms.isEmpty() ? QString() : keywords + terms.join(", ");
}

bool HasStar(const Selection &selection)
{
    return std::any_of(selection.Items.begin(), selection.Items.end(),
                       [](const Item &item) { return !item.Value; });
}

// The items, and the sort keys that are not the alias of one.
std::vector<Expression> Outputs(const Selection &selection)
{
    std::vector<Expression> outputs;
    QStringList aliases;
    for (const Item &item : selection.Items) {
        if (item.Value) {
            outputs.push_back(*item.Value);
            aliases.append(item.Name);
        }
    }
    for (const auto &[key, isDescending] : selection.Order) {
        if (key.Kind != Expression::Column || !key.Table.isEmpty()
            || !aliases.contains(key.Text, Qt::CaseInsensitive))
            outputs.push_back(key);
    }
    return outputs;
}

bool IsGrouped(const Selection &selection)
{
    const std::vector<Expression> outputs = Outputs(selection);
    return !selection.Groups.empty() || selection.Having
           || std::any_of(outputs.begin(), outputs.end(), HasAggregate);
}

void RefuseLooseColumns(const std::vector<Expression> &expressions,
                        const std::vector<Expression> &groups, const QString &reason)
{
    for (const Expression &expression : expressions) {
        if (const auto loose = LooseColumns(expression, groups); !loose.empty())
            throw Refusal(reason.arg(loose.front().Text));
    }
}

void CheckGroups(const Selection &selection)
{
    if (HasStar(selection))
        throw Refusal("A query with groups or totals cannot select *.");
    std::vector<Expression> outputs = Outputs(selection);
    if (selection.Having)
        outputs.push_back(*selection.Having);
    RefuseLooseColumns(outputs, selection.Groups, "%1 must be in GROUP BY or inside a total.");
}

void CheckDistinctOrder(const Selection &selection)
{
    std::vector<Expression> items = Outputs(selection);
    const std::vector<Expression> keys(items.begin() + std::ssize(selection.Items), items.end());
    items.resize(selection.Items.size());
    RefuseLooseColumns(keys, items, "With DISTINCT, %1 must be selected to be sorted by.");
}

// DISTINCTROW keeps one result for each record of the tables that something is selected from.
QStringList SelectedRecordsSql(const Selection &selection)
{
    QStringList tables;
    for (const Item &item : selection.Items) {
        if (!item.Value && item.Name.isEmpty())
            return {};
        if (!item.Value) {
            tables.append(item.Name);
            continue;
        }
        for (const Expression &column : LooseColumns(*item.Value, {}))
            tables.append(column.Table);
    }
    if (tables.contains(QString()))
        throw Refusal("With DISTINCTROW, each column must be written after its table.");
    for (QString &table : tables)
        table = Quoted(table) + "._rowid_";
    return tables;
}

QStringList GroupsSql(const Selection &selection)
{
    if (selection.Keep == Selection::DistinctRow && selection.HasSeveralTables
        && !IsGrouped(selection))
        return SelectedRecordsSql(selection);
    QStringList groups;
    for (const Expression &group : selection.Groups)
        groups.append(ValueSql(group));
    return groups;
}

QString ItemSql(const Item &item, qsizetype index)
{
    if (!item.Value)
        return item.Name.isEmpty() ? "*" : Quoted(item.Name) + ".*";
    if (item.Name.isEmpty() && item.Value->Kind == Expression::Column)
        return ValueSql(*item.Value);
    const QString name = item.Name.isEmpty() ? "Expr" + QString::number(index + 1) : item.Name;
    return ValueSql(*item.Value) + " AS " + Quoted(name);
}

} // namespace

QString SelectionSql(const Selection &selection)
{
    if (IsGrouped(selection))
        CheckGroups(selection);
    if (selection.Keep == Selection::Distinct && !HasStar(selection))
        CheckDistinctOrder(selection);

    QStringList items;
    for (const Item &item : selection.Items)
        items.append(ItemSql(item, items.size()));
    QString sql =
        Clause(selection.Keep == Selection::Distinct ? "SELECT DISTINCT " : "SELECT ", items);
    if (!selection.FromSql.isEmpty())
        sql += " FROM " + selection.FromSql;
    if (selection.Where)
        sql += " WHERE " + ConditionSql(*selection.Where);
    sql += Clause(" GROUP BY ", GroupsSql(selection));
    if (selection.Having)
        sql += " HAVING " + ConditionSql(*selection.Having);
    sql += OrderSql(selection.Order);
    return selection.Top ? sql + " LIMIT " + QString::number(*selection.Top) : sql;
}

QString OrderSql(const std::vector<Selection::SortKey> &order)
{
    QStringList keys;
    for (const auto &[key, isDescending] : order)
        keys.append(ValueSql(key) + (isDescending ? " DESC" : ""));
    return Clause(" ORDER BY ", keys);
}

} // namespace vantrell::decoder
