#include "player/player_fixture.h"

#include "core/project_commands.h"
#include "platform/desktop/files.h"
#include "platform/desktop/twips.h"
#include "platform/pictures/effects/effect_names.h"
#include "player/show_screen.h"
#include "support/media_fixtures.h"
#include "support/table_fixtures.h"

#include <QTest>
#include <QTimer>

namespace vantrell {

using std::chrono::milliseconds;

PlayerFixture::PlayerFixture()
{
    QObject::connect(&m_player, &Player::NumberReached, [this](int number) {
        m_reached.push_back(number);
        m_stackDepths.insert(__builtin_frame_address(0));
    });
}

PlayerFixture::~PlayerFixture()
{
    m_player.EndRun();
    QDir::setCurrent(m_startFolder);
}

NumberRecord &PlayerFixture::Add(const QString &file, const QString &runLink)
{
    const int number = ++Table().NumberCount;
    Number(number) = {.File = file, .Page = number, .Effect = EffectCount - 1, .RunLink = runLink};
    Number(number).SetRectangle(Place);
    return Number(number);
}

QString PlayerFixture::NewFile(const QString &extension, const QByteArray &bytes)
{
    return m_folder.Write(QString::number(++m_fileCount) + '.' + extension, bytes);
}

QString PlayerFixture::Picture(QColor color)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(color);
    const QString path = NewFile("bmp", {});
    picture.save(path);
    return path;
}

QString PlayerFixture::Text(const QByteArray &text)
{
    return NewFile("txt", text);
}

QString PlayerFixture::Hypertext(const QString &body, const QString &backPicture)
{
    const QString styles = QString("0\n0\n0\n0\nArial\n20\n0\n").repeated(3);
    return NewFile("hpt", WithCrLf(styles + "65535\n" + backPicture + '\n' + body).toUtf8());
}

QString PlayerFixture::Word(const QString &name)
{
    return m_folder.Write(name + ".rtf", R"({\rtf1 Some {\b bold} words})");
}

QString PlayerFixture::Clip(int lengthMs)
{
    return NewFile("avi", ClipFile({Qt::blue}, milliseconds(lengthMs)));
}

QString PlayerFixture::Wave(int lengthMs)
{
    return NewFile("wav", WaveFile(milliseconds(lengthMs)));
}

void PlayerFixture::AddTable()
{
    m_folder.Write("base/people.dbf", DbaseTable({{"NAME"}}, {{"Ann"}, {"Bob"}}));
    Add(m_folder.Path("base.dat"));
    PageOf(Table().NumberCount).DbConnect = "dBASE III;";
    PageOf(Table().NumberCount).DbSource = "people";
}

QString PlayerFixture::SaveAs(const QString &name)
{
    WriteProject(m_project, m_folder.Path(name));
    m_project.NewProject();
    return m_folder.Path(name);
}

void PlayerFixture::Run(const QString &script)
{
    m_player.EndRun();
    m_reached.clear();
    Table().StartupMacro = WithCrLf(script);
    m_player.RunShow();
}

void PlayerFixture::When(const std::function<bool()> &condition,
                         const std::function<void()> &action)
{
    auto *timer = new QTimer(&m_player);
    timer->callOnTimeout([timer, condition, action] {
        if (condition()) {
            timer->stop();
            action();
        }
    });
    timer->start(0);
}

void PlayerFixture::WhenReached(int number, const std::function<void()> &action)
{
    When([this, number] { return TimesReached(number) > 0; }, action);
}

int PlayerFixture::TimesReached(int number) const
{
    return int(std::ranges::count(m_reached, number));
}

bool PlayerFixture::Reaches(int number, int times)
{
    return Eventually([&] { return TimesReached(number) >= times; });
}

QString PlayerFixture::Shown()
{
    QStringList names;
    for (const QWidget *screen : m_player.Window().findChildren<ShowScreen *>()) {
        for (const QWidget *element : screen->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (element->isVisible())
                names.append(element->objectName());
        }
    }
    return names.join(' ');
}

QColor PlayerFixture::ColorAt(QPoint point)
{
    return m_player.Window().grab().toImage().pixelColor(ToPixels(point));
}

void PlayerFixture::Click(QPoint point, Qt::MouseButton button)
{
    QWidget *under = m_player.Window().childAt(ToPixels(point));
    ASSERT_TRUE(under);
    QTest::mouseClick(under, button, {}, under->mapFrom(&m_player.Window(), ToPixels(point)));
}

void PlayerFixture::Hover(QPoint point)
{
    QTest::mouseMove(m_player.Window().windowHandle(), ToPixels(point));
}

Qt::CursorShape PlayerFixture::Drag(QPoint from, QPoint to, Qt::MouseButton button)
{
    QWindow *window = m_player.Window().windowHandle();
    QTest::mousePress(window, button, {}, ToPixels(from));
    const Qt::CursorShape pointer = m_player.Window().childAt(ToPixels(from))->cursor().shape();
    Hover(to);
    QTest::mouseRelease(window, button, {}, ToPixels(to));
    return pointer;
}

Qt::CursorShape PlayerFixture::PointerAt(QPoint point)
{
    // A move to where the pointer already is would not count.
    Hover(point + QPoint(TwipsPerPixel, 0));
    Hover(point);
    return m_player.Window().childAt(ToPixels(point))->cursor().shape();
}

void PlayerFixture::ExpectInformation(const char *text)
{
    m_answers->ExpectMessage(text, MessageStyle::Information, "Information");
}

} // namespace vantrell
