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

// An empty name stands for a column that was written without its table.
QStringList SelectedTables(const Selection &selection)
{
    QStringList tables;
    for (const Item &item : selection.Items) {
        if (!item.Value) {
            tables += item.Name.isEmpty() ? selection.From.Names : QStringList(item.Name);
            continue;
        }
        for (const Expression &column : LooseColumns(*item.Value, {}))
            tables.append(column.Table);
    }
    return tables;
}

// DISTINCTROW keeps one result for each record of the tables that something is selected from.
QStringList SelectedRecordsSql(const Selection &selection)
{
    QStringList tables = SelectedTables(selection);
    const QStringList &all = selection.From.Names;
    const auto isSelected = [&](const QString &name) {
        return tables.contains(name, Qt::CaseInsensitive);
    };
    if (all.size() < 2 || std::all_of(all.begin(), all.end(), isSelected))
        return {};
    if (tables.contains(QString()) || !selection.From.IsFlat)
        throw Refusal("DISTINCTROW needs a simple join, and each column written after its table.");
    for (QString &table : tables)
        table = Quoted(table) + "._rowid_";
    return tables;
}

QStringList GroupsSql(const Selection &selection)
{
    if (selection.Keep == Selection::DistinctRow && !IsGrouped(selection))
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

QString LimitSql(const Selection &selection, const QString &unlimited)
{
    if (!selection.Top)
        return {};
    const QString top = QString::number(*selection.Top);
    if (!selection.TopIsPercent)
        return " LIMIT " + top;
    // A part of a record counts as a whole one.
    return " LIMIT (SELECT (count(*) * " + top + " + 99) / 100 FROM (" + unlimited + "))";
}

} // namespace

Source Source::JoinedTo(const QString &words, const Source &other) const
{
    // A join needs its brackets to stay together, but in brackets a lone table loses its alias.
    const bool isLone = other.Names.size() == 1;
    return {Sql + ' ' + words + ' ' + (isLone ? other.Sql : '(' + other.Sql + ')'),
            Names + other.Names, IsFlat && other.IsFlat && isLone};
}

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
    if (!selection.From.Sql.isEmpty())
        sql += " FROM " + selection.From.Sql;
    if (selection.Where)
        sql += " WHERE " + ConditionSql(*selection.Where);
    sql += Clause(" GROUP BY ", GroupsSql(selection));
    if (selection.Having)
        sql += " HAVING " + ConditionSql(*selection.Having);
    return sql + OrderSql(selection.Order) + LimitSql(selection, sql);
}

QString OrderSql(const std::vector<Selection::SortKey> &order)
{
    QStringList keys;
    for (const auto &[key, isDescending] : order)
        keys.append(ValueSql(key) + (isDescending ? " DESC" : ""));
    return Clause(" ORDER BY ", keys);
}

} // namespace vantrell::decoder
