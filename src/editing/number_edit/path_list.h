#pragma once

#include <QListWidget>

namespace vantrell {

/// One row for each number, holding its path. Its interface counts in numbers, from 1.
class PathList : public QListWidget
{
    Q_OBJECT

public:
    PathList();

    /// 0 while no row is selected.
    int SelectedNumber() const;

    QString Path(int number) const;
    void SetPath(int number, const QString &path);

    /// The new row becomes the selected one.
    void InsertPath(int number, const QString &path);
    /// The moved row becomes the selected one.
    void MovePath(int from, int to);
    /// No row is selected afterwards.
    void RemovePath(int number);

signals:
    /// Another row was selected, or the selected one holds another path.
    void NumberChosen(int number);
    /// The mouse was pressed on one row and released on another.
    void Dragged(int from, int to);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void AnnounceChoice();

    int m_pressedNumber = 0;
};

} // namespace vantrell
