#include "end_to_end/monkey/monkey.h"

#include "core/project.h"
#include "end_to_end/monkey/targets.h"
#include "platform/desktop/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace vantrell {

namespace {

// clang-format off
constexpr const char *Keys[] = {
    "Tab", "Tab", "Shift+Backtab", "Ctrl+Tab", "Return", "Return", "Space", "Space", "Esc", "Esc",
    "Up", "Down", "Down", "Left", "Right", "Home", "End", "PgUp", "PgDown", "Shift+Down",
    "Backspace", "Del", "F1", "F2", "F3", "F5", "Ctrl+F3", "Ctrl+A", "Ctrl+B", "Ctrl+C", "Ctrl+N",
    "Ctrl+O", "Ctrl+S", "Ctrl+V", "Ctrl+X", "Ctrl+Z", "Alt+E", "Alt+F", "Alt+M", "Alt+R", "Alt+Y"};

constexpr const char *Words[] = {
    "0", "1", "2", "3", "7", "12", "101", "500", "501", "3000", "32767", "99999999999", "-1", "-9000",
    "0.1", "1e99", "1-", "9-2", "1,3-5", "-", " ", "|", "\"", "%1", "é", "value1", "end", "hide 0",
    "run 1-\r", "go 1\r", "startloop 3\r", "endloop\r", "value1=1/0\r", "front 2\r", "delay 0.1\r",
    "tour.shw", "all.shw", "noon.jpg", "title.txt", "lanterns.avi", "contents.hpt", "story.rtf",
    "chime.wav", "tarns.xls.dat", "1.cac", "2.mcr", "1.wai", "-101.cor", "a.qus", "gone.bmp", "..",
    "select * from tarns"};
// clang-format on

QString TextOf(QPoint point, const QWidget &window)
{
    const QPoint inside = window.mapFromGlobal(point);
    const QWidget *control = window.childAt(inside);
    return QString("%1 at %2,%3")
        .arg(NameOf(control ? *control : window))
        .arg(inside.x())
        .arg(inside.y());
}

} // namespace

Monkey::Monkey(Dice &dice, Hands &hands, const Project &project)
    : m_dice(dice), m_hands(hands), m_project(project)
{}

void Monkey::MakeGesture()
{
    QWidget &window = ChooseWindow();
    m_hands.Activate(window);
    const auto *fileDialog = qobject_cast<QFileDialog *>(&window);
    const int percent = m_dice.Below(100);
    const QString gesture = fileDialog && m_dice.OneIn(2) ? NameFile(*fileDialog)
                            : percent < 60                ? Click(window)
                            : percent < 68                ? Drag(window)
                            : percent < 87                ? PressKey()
                            : percent < 98                ? TypeWord()
                                                          : UseFrame(window);
    qInfo().noquote() << NameOf(window) + ':' << gesture;
}

void Monkey::Dismiss(QWidget &window)
{
    qInfo().noquote() << NameOf(window) + ": dismiss";
    m_hands.Activate(window);
    // A question of Yes or No takes neither Esc nor the close box: it wants an answer.
    const auto *box = qobject_cast<QMessageBox *>(&window);
    if (QAbstractButton *no = box ? box->button(QMessageBox::No) : nullptr)
        m_hands.Click(window, no->mapToGlobal(no->rect().center()), Qt::LeftButton);
    else if (m_dice.OneIn(2))
        m_hands.Press(Qt::Key_Escape);
    else
        m_hands.Close(window);
}

QWidget &Monkey::ChooseWindow()
{
    if (QWidget *blocking = BlockingWindow())
        return *blocking;
    QList<QWidget *> windows = OpenWindows();
    if (windows.isEmpty())
        qFatal("No window is left.");
    // A locked window deserves a knock now and then.
    QList<QWidget *> enabled = windows;
    enabled.removeIf([](const QWidget *window) { return !window->isEnabled(); });
    return *m_dice.OneOf(enabled.isEmpty() || m_dice.OneIn(15) ? windows : enabled);
}

QPoint Monkey::ChoosePoint(const QWidget &window)
{
    const NumberTable &table = m_project.Table();
    if (window.objectName() == "MakeBox" && m_dice.OneIn(2)) {
        const NumberRecord &number = table.Numbers[1 + m_dice.Below(table.NumberCount)];
        return window.mapToGlobal(ToPixels(number.Position()));
    }
    const QList<QRect> targets = TargetsIn(window);
    const QRect target = targets.isEmpty() ? window.geometry() : m_dice.OneOf(targets);
    // Edges and corners are for resizing, and the start of a list is where its rows are.
    const QRect start(target.topLeft(), target.size().boundedTo({60, 60}));
    return m_dice.OneOf(std::array{m_dice.PointIn(target), m_dice.PointIn(target),
                                   m_dice.PointIn(start), target.center(),
                                   target.bottomRight() - QPoint(1, 1)});
}

QString Monkey::Click(QWidget &window)
{
    const QPoint point = ChoosePoint(window);
    const bool right = m_dice.OneIn(12);
    const bool twice = m_dice.OneIn(12);
    m_hands.Click(window, point, right ? Qt::RightButton : Qt::LeftButton, twice ? 2 : 1);
    return QString(right ? "right " : "") + (twice ? "double " : "") + "click "
           + TextOf(point, window);
}

QString Monkey::Drag(QWidget &window)
{
    const QPoint from = ChoosePoint(window);
    const QPoint to = m_dice.PointIn(window.geometry() + QMargins(50, 50, 50, 50));
    const bool right = m_dice.OneIn(2);
    m_hands.Drag(window, from, to, right ? Qt::RightButton : Qt::LeftButton);
    return QString(right ? "right " : "") + "drag " + TextOf(from, window) + " to "
           + TextOf(to, window);
}

QString Monkey::PressKey()
{
    const QString key = m_dice.OneOf(Keys);
    m_hands.Press(QKeySequence(key)[0], key == "Space" ? " " : "");
    return "press " + key;
}

QString Monkey::TypeWord()
{
    const QString word = m_dice.OneOf(Words);
    m_hands.Type(word);
    return "type " + word.simplified();
}

QString Monkey::NameFile(const QFileDialog &dialog)
{
    static const QRegularExpression pattern(R"(\*\.\w+)");
    QStringList patterns;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(dialog.selectedNameFilter()))
        patterns.append(match.captured());
    const QDir home = QDir::home();
    const QStringList names =
        home.entryList(m_dice.OneIn(8) ? QStringList() : patterns, QDir::Files);
    const QString name = names.isEmpty() ? "new" : m_dice.OneOf(names);
    m_hands.Press(Qt::ALT | Qt::Key_N);
    m_hands.Press(Qt::CTRL | Qt::Key_A);
    m_hands.Type(home.filePath(name) + '\r');
    return "choose " + name;
}

QString Monkey::UseFrame(QWidget &window)
{
    if (window.windowType() == Qt::Popup || m_dice.OneIn(2)) {
        m_hands.Close(window);
        return "close";
    }
    if (window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint) && m_dice.OneIn(2)) {
        for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowNoState})
            m_hands.With(window, [state](QWidget &target) { target.setWindowState(state); });
        return "minimise and restore";
    }
    const QPoint size = m_dice.PointIn({1, 1, 1000, 800});
    if (!window.windowFlags().testFlag(Qt::FramelessWindowHint))
        m_hands.With(window, [size](QWidget &target) { target.resize(size.x(), size.y()); });
    return "resize";
}

} // namespace vantrell
