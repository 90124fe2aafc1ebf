#include "workspace/stack_list.h"

#include "core/art.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/twips.h"
#include "workspace/number_icons.h"

#include <QApplication>
#include <QListWidget>

#include <algorithm>

namespace vantrell {

namespace {

constexpr QSize ClientSize(1695, 4905); // in twips

// In pixels.
constexpr QSize IconSize(30, 30);
constexpr QSize ItemSize(44, 56);

} // namespace

StackList::StackList(const NumberTable &table, int number, QWidget *canvas)
    : QMdiSubWindow(canvas, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                | Qt::WindowCloseButtonHint),
      m_table(table), m_anchor(number)
{
    setObjectName("SuView");
    setWindowTitle("Zoom in");
    setWindowIcon(QApplication::windowIcon());
    setWidget(MakeList());
    resize(ToPixels(ClientSize).grownBy(contentsMargins()));
}

void StackList::resizeEvent(QResizeEvent *event)
{
    QMdiSubWindow::resizeEvent(event);
    // Near the canvas's right or bottom edge the list moves in just so far that it can be read.
    const QPoint anchor = ToPixels(m_table.Numbers[m_anchor].Position());
    const QSize room = parentWidget()->size() - size();
    move(std::clamp(anchor.x(), 0, std::max(room.width(), 0)),
         std::clamp(anchor.y(), 0, std::max(room.height(), 0)));
}

QWidget *StackList::MakeList()
{
    auto *list = MakeNamed<QListWidget>("ListView1");
    list->setFont(QFont("Arial", 9));
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setIconSize(IconSize);
    list->setGridSize(ItemSize);
    for (const int number : StackOf(m_table, m_anchor)) {
        const QIcon icon = ArtIcon(KindInfoOf(m_table.Numbers[number].File).Icon);
        list->addItem(new QListWidgetItem(icon, QString::number(number)));
    }
    connect(list, &QListWidget::itemClicked, this, [this](const QListWidgetItem *item) {
        // An editor may have removed the number since the list was made.
        if (const int number = item->text().toInt(); m_table.HasNumber(number))
            emit NumberClicked(number, QCursor::pos());
    });
    return list;
}

} // namespace vantrell
