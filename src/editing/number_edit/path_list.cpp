#include "editing/number_edit/path_list.h"

#include "core/text_functions.h"

#include <QSignalBlocker>

#include <utility>

namespace vantrell {

namespace {

constexpr int PathRole = Qt::UserRole;

} // namespace

PathList::PathList()
{
    QPalette colors = palette();
    colors.setColor(QPalette::Base, QColor(224, 224, 224));
    colors.setColor(QPalette::Text, Qt::black);
    setPalette(colors);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(ScrollPerPixel);
    connect(this, &QListWidget::itemSelectionChanged, this, &PathList::AnnounceChoice);
}

int PathList::SelectedNumber() const
{
    return selectedIndexes().value(0).row() + 1;
}

QString PathList::Path(int number) const
{
    return item(number - 1)->data(PathRole).toString();
}

void PathList::SetPath(int number, const QString &path)
{
    item(number - 1)->setData(PathRole, path);
    item(number - 1)->setText(OnOneLine(path));
    if (number == SelectedNumber())
        AnnounceChoice();
}

void PathList::InsertPath(int number, const QString &path)
{
    insertItem(number - 1, new QListWidgetItem);
    SetPath(number, path);
    setCurrentRow(number - 1);
}

void PathList::MovePath(int from, int to)
{
    const QString path = Path(from);
    RemovePath(from);
    InsertPath(to, path);
}

void PathList::RemovePath(int number)
{
    // Qt selects a neighbour while the row is still there.
    const QSignalBlocker quiet(this);
    delete takeItem(number - 1);
    selectionModel()->clear();
}

void PathList::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    m_pressedNumber = SelectedNumber();
    viewport()->setCursor(Qt::ClosedHandCursor);
}

void PathList::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    viewport()->unsetCursor();
    const int from = std::exchange(m_pressedNumber, 0);
    const int to = SelectedNumber();
    if (from != 0 && to != 0 && from != to)
        emit Dragged(from, to);
}

void PathList::AnnounceChoice()
{
    if (const int number = SelectedNumber())
        emit NumberChosen(number);
}

} // namespace vantrell
