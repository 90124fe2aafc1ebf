#pragma once

#include "platform/tables/table.h"

#include <QAbstractTableModel>

namespace vantrell {

/// Offers a Table to a view, read-only and one line to a cell.
class TableModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetTable(Table table);

    int rowCount(const QModelIndex &parent) const override;
    int columnCount(const QModelIndex &parent) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant Alignment(int column) const;

    Table m_table;
};

} // namespace vantrell
