#pragma once

#include <QMdiSubWindow>

namespace vantrell {

struct NumberTable;

/// A small window inside the canvas from which each number of a stack can be picked.
class StackList : public QMdiSubWindow
{
    Q_OBJECT

public:
    StackList(const NumberTable &table, int number, QWidget *canvas);

    /// The window returns to this number's position whenever it is resized, as near as the
    /// canvas lets it lie whole.
    void AnchorAt(int number) { m_anchor = number; }

signals:
    void NumberClicked(int number, QPoint globalPosition);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *MakeList();

    const NumberTable &m_table;
    int m_anchor;
};

} // namespace vantrell
