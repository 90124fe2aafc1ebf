#pragma once

#include <QWidget>

class QLabel;

namespace vantrell {

/// The main window's three panels: a message, and the two halves of a position.
class StatusBar : public QWidget
{
    Q_OBJECT

public:
    StatusBar();

    void SetMessage(const QString &text);
    void SetPositionTexts(const QString &x, const QString &y);

    /// Shows a point of the canvas, in twips.
    void ShowPosition(QPoint position);

    /// Leaves all the room to the message.
    void SetCompact(bool compact);

signals:
    /// A click on the message switches whether a show announces each number in a box.
    void InformationBoxSwitched(bool on);
    void PositionClicked(QPoint globalPosition);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *AddPanel(int index, const QString &text, int twips);
    void ToggleInformationBox();

    QLabel *m_message;
    QLabel *m_x;
    QLabel *m_y;
};

} // namespace vantrell
