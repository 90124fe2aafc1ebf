#include "platform/tables/table_grid.h"

#include "platform/tables/table_model.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace vantrell {

namespace {

constexpr int MeasuredRows = 100;
constexpr int WidestColumn = 280;
constexpr int Padding = 8;

} // namespace

TableGrid::TableGrid(QWidget *parent) : QTableView(parent), m_model(new TableModel(this))
{
    setModel(m_model);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setHorizontalScrollMode(ScrollPerPixel);

    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setTextElideMode(Qt::ElideRight);
    horizontalHeader()->setResizeContentsPrecision(MeasuredRows);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + Padding);
}

void TableGrid::SetTable(Table table)
{
    m_model->SetTable(std::move(table));
    FitColumns();
    horizontalScrollBar()->setValue(0);
    scrollToTop();
}

void TableGrid::Clear()
{
    SetTable({});
}

void TableGrid::FitColumns()
{
    for (int column = 0; column < model()->columnCount(); ++column) {
        const int wanted =
            std::max(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column));
        setColumnWidth(column, std::min(wanted + Padding, WidestColumn));
    }
}

} // namespace vantrell
