#include "platform/tables/table_grid.h"
#include "support/printers.h"

#include <QTextDocumentFragment>

#include <gtest/gtest.h>

namespace vantrell {
namespace {

TEST(TableGridTest, ShowsEachTableInPlaceOfTheLastAndCannotEditIt)
{
    TableGrid grid;
    const QAbstractItemModel &model = *grid.model();
    grid.SetTable({{{"Old"}}, {{"a"}, {"b"}}});
    grid.SetTable({{{"Name"}, {"Age", true}}, {{"Ann\r\nLee", "31"}}});

    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Age");
    EXPECT_EQ(model.index(0, 0).data().toString(), "Ann Lee");
    EXPECT_TRUE(model.index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_FALSE(model.index(0, 0).flags() & Qt::ItemIsEditable);

    grid.Clear();
    EXPECT_EQ(model.columnCount(), 0);
}

TEST(TableGridTest, ALongTextKeepsItsColumnNarrowAndIsNotMarkupInItsToolTip)
{
    const QString text = "<img src='/etc/passwd'><b>bold</b>" + QString(" word").repeated(100);
    TableGrid grid;
    grid.SetTable({{{"Memo"}}, {{text}}});

    EXPECT_LT(grid.columnWidth(0), 400);
    const QString toolTip = grid.model()->index(0, 0).data(Qt::ToolTipRole).toString();
    EXPECT_EQ(QTextDocumentFragment::fromHtml(toolTip).toPlainText(), text);
}

} // namespace
} // namespace vantrell
