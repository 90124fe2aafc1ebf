#pragma once

#include "platform/tables/table.h"

#include <QTableView>

namespace vantrell {

class TableModel;

/// Shows a table, read-only.
class TableGrid : public QTableView
{
    Q_OBJECT

public:
    explicit TableGrid(QWidget *parent = nullptr);

    /// Replaces what is shown, and fits the columns to the first rows.
    void SetTable(Table table);

    void Clear();

private:
    void FitColumns();

    TableModel *m_model;
};

} // namespace vantrell
