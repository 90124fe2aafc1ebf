#include "editing/sheet/number_chooser.h"

#include "core/art.h"
#include "core/pseudo_files.h"
#include "core/text_functions.h"

#include <QKeyEvent>

namespace vantrell {

namespace {

constexpr int NumberRole = Qt::UserRole;
constexpr QSize IconSize(30, 30);

QListWidgetItem *MakeRow(int number, const QString &file)
{
    const KindInfo &info = KindInfoOf(file);
    const QString kindName =
        info.Kind == FileKind::Unknown ? "- - - - - - - -" : QString(info.Name);
    const QString caption =
        QString::number(number).leftJustified(3) + kindName + '\n' + OnOneLine(FileTitleOf(file));
    auto *row = new QListWidgetItem(ArtIcon(info.Icon), caption);
    row->setData(NumberRole, number);
    return row;
}

} // namespace

NumberChooser::NumberChooser()
{
    setIconSize(IconSize);
    setSpacing(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemPressed, this, &NumberChooser::Choose);
}

void NumberChooser::ShowNumbers(const NumberTable &table, int selected)
{
    for (int number = 1; number <= table.NumberCount; ++number) {
        if (table.Numbers[number].File != DeletedFile)
            addItem(MakeRow(number, table.Numbers[number].File));
    }
    setCurrentItem(findItems(QString::number(selected), Qt::MatchStartsWith).value(0));
}

void NumberChooser::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
        Choose(selectedItems().value(0));
    else
        QListWidget::keyPressEvent(event);
}

void NumberChooser::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging would move the selection away from the row that was pressed.
    if (event->buttons() == Qt::NoButton)
        QListWidget::mouseMoveEvent(event);
}

void NumberChooser::showEvent(QShowEvent *event)
{
    QListWidget::showEvent(event);
    scrollToItem(currentItem());
}

void NumberChooser::Choose(const QListWidgetItem *row)
{
    if (row)
        emit NumberChosen(row->data(NumberRole).toInt());
}

} // namespace vantrell
