#include "wizards/size_editor/size_editor.h"

#include "core/number_text.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/menus.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/waiting.h"
#include "platform/desktop/windows.h"
#include "platform/pictures/picture_loader.h"
#include "wizards/number_defaults.h"
#include "wizards/size_editor/size_board.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace vantrell {

namespace {

constexpr QSize RoomAroundBoard(100, 600);

std::optional<int> AskLength(const QString &prompt, const QString &title, int current, int limit)
{
    const QString caption = title.arg(limit).arg(current);
    const QString reply = AskText(prompt, caption, QString::number(current)).value_or(QString());
    const double length = StrictNumericValue(reply).value_or(0);
    return length > 0 && length <= limit ? ToInt16(length) : std::nullopt;
}

class SizeEditor : public QDialog
{
public:
    SizeEditor(const QRect &rectangle, const QString &link, QSize canvas, QSize innerCanvas);

    QRect Rectangle() const { return m_board->Rectangle(); }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        DragWindow(*this, event->globalPosition().toPoint());
    }

private:
    QMenu *MakeMenu();
    QWidget *MakeButtonBar();
    void TakeOriginalSize();
    void AskWidth();
    void AskHeight();

    QRect m_stored;
    QString m_link;
    QSize m_canvas;
    QSize m_innerCanvas;
    SizeBoard *m_board;
};

SizeEditor::SizeEditor(const QRect &rectangle, const QString &link, QSize canvas, QSize innerCanvas)
    : m_stored(rectangle), m_link(link), m_canvas(canvas), m_innerCanvas(innerCanvas),
      m_board(MakeNamed<SizeBoard>("FXBack", canvas))
{
    setObjectName("SizeBox");
    setWindowFlag(Qt::FramelessWindowHint);
    m_board->SetRectangle(rectangle);

    auto *border = new QFrame;
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto *inside = new QVBoxLayout(border);
    // The room that the window has beside the board is only a few pixels.
    inside->setContentsMargins(2, 2, 2, 2);
    inside->setSpacing(6);
    inside->addWidget(m_board, 0, Qt::AlignHCenter);
    inside->addWidget(MakeButtonBar());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(border);

    FixClientSize(*this, canvas / 2 + RoomAroundBoard);
    // Qt would otherwise give the window the program's name, which window lists show.
    SetWindowTitle(*this, {});
    move(ToPixels(ThirdWayDownScreen(ToTwips(size())).topLeft()));
}

QMenu *SizeEditor::MakeMenu()
{
    auto *menu = MakeNamed<QMenu>("Size", "&Resize", this);
    const auto fillScreen = [this] { m_board->SetRectangle({{0, 0}, m_canvas}); };
    AddMenuRows(*menu, {{"size1", "Full Screen", fillScreen},
                        {"size2", "Original size", [this] { TakeOriginalSize(); }},
                        {"size3", "Width", [this] { AskWidth(); }},
                        {"size4", "Height", [this] { AskHeight(); }}});
    return menu;
}

QWidget *SizeEditor::MakeButtonBar()
{
    auto *bar = MakeNamed<QWidget>("Tool");
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins({});
    row->setSpacing(6);
    row->addWidget(
        MakeButton("SSCommand3", "Menu", [menu = MakeMenu()] { menu->popup(QCursor::pos()); }));
    row->addStretch();
    QPushButton *ok = MakeButton("SSCommand1", "OK", [this] { accept(); });
    ok->setDefault(true);
    row->addWidget(ok);
    row->addWidget(MakeButton("SSCommand2", "Cancel", [this] { reject(); }));
    return bar;
}

void SizeEditor::TakeOriginalSize()
{
    QRect rectangle = m_stored;
    SkipOnFailure([&] { rectangle.setSize(StorableSize(PictureSize(m_link), m_canvas)); });
    m_board->SetRectangle(rectangle);
}

void SizeEditor::AskWidth()
{
    QRect rectangle = Rectangle();
    const auto width = AskLength("Please, input width ", "Total lenght %1  Current width %2",
                                 rectangle.width(), m_innerCanvas.width());
    rectangle.setWidth(width.value_or(rectangle.width()));
    m_board->SetRectangle(rectangle);
}

void SizeEditor::AskHeight()
{
    QRect rectangle = Rectangle();
    const auto height = AskLength("Please, input height ", "Total length %1  Current height %2",
                                  rectangle.height(), m_innerCanvas.height());
    rectangle.setHeight(height.value_or(rectangle.height()));
    m_board->SetRectangle(rectangle);
}

} // namespace

std::optional<QRect> AskRectangle(const QRect &rectangle, const QString &link, QSize canvas,
                                  QSize innerCanvas)
{
    SizeEditor editor(rectangle, link, canvas, innerCanvas);
    if (RunModal(editor) != QDialog::Accepted)
        return std::nullopt;
    return editor.Rectangle();
}

} // namespace vantrell
