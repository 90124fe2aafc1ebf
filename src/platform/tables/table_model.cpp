#include "platform/tables/table_model.h"

#include <QTextDocument>

namespace vantrell {

namespace {

// A memo may be megabytes long, and laying out more than can be seen would stall the painting.
constexpr int LongestLine = 500;
constexpr int LongestToolTip = 2000;

// Shorter texts fit their column, so a tool tip would only repeat them.
constexpr int ShortestToolTip = 40;

QString OneLine(const QString &text)
{
    return text.left(LongestLine).simplified();
}

QVariant ToolTip(const QString &text)
{
    if (text.size() < ShortestToolTip)
        return {};
    // A tool tip takes whatever looks like markup for markup.
    return Qt::convertFromPlainText(text.left(LongestToolTip), Qt::WhiteSpaceNormal);
}

} // namespace

void TableModel::SetTable(Table table)
{
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

int TableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_table.Rows.size());
}

int TableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_table.Columns.size());
}

QVariant TableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const QString &text = m_table.Rows[index.row()][index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return OneLine(text);
    case Qt::ToolTipRole:
        return ToolTip(text);
    case Qt::TextAlignmentRole:
        return Alignment(index.column());
    default:
        return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < m_table.Columns.size()) {
        if (role == Qt::DisplayRole)
            return OneLine(m_table.Columns[section].Name);
        if (role == Qt::TextAlignmentRole)
            return Alignment(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant TableModel::Alignment(int column) const
{
    const bool isNumeric = m_table.Columns[column].IsNumeric;
    return int(Qt::AlignVCenter | (isNumeric ? Qt::AlignRight : Qt::AlignLeft));
}

} // namespace vantrell
