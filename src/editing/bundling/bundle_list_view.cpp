#include "editing/bundling/bundle_list_view.h"

#include "platform/desktop/controls.h"
#include "platform/desktop/menus.h"
#include "platform/desktop/message_box.h"

#include <QMenu>
#include <QMouseEvent>

namespace vantrell {

BundleListView::BundleListView(const QStringList &paths)
    : m_menu(MakeNamed<QMenu>("Pop_menu", "List", this))
{
    addItems(paths);
    setTextElideMode(Qt::ElideNone);
    AddMenuRows(*m_menu, {{"pop1", "Name in detail", [this] { ShowSelectedPath(); }},
                          Separator("pop4"),
                          {"pop2", "Delete list", [this] { RemoveSelectedRow(); }}});
}

QStringList BundleListView::Paths() const
{
    QStringList paths;
    for (int row = 0; row < count(); ++row)
        paths.append(item(row)->text());
    return paths;
}

void BundleListView::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    if (count() > 0)
        m_menu->popup(event->globalPosition().toPoint());
}

void BundleListView::ShowSelectedPath()
{
    if (const QListWidgetItem *row = selectedItems().value(0))
        ShowMessage(row->text(), MessageStyle::Plain);
}

void BundleListView::RemoveSelectedRow()
{
    const QListWidgetItem *row = selectedItems().value(0);
    if (!row)
        return;
    const QString question = row->text() + "\r\nDelete it in the list?";
    if (ShowMessage(question, MessageStyle::PlainYesNo, "Question ") == QMessageBox::Yes)
        delete row;
}

} // namespace vantrell
