#include "end_to_end/journey.h"

#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"
#include "platform/desktop/twips.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtEndian>

#include <unistd.h>

#include <utility>

namespace vantrell {

namespace {

// Root may write anywhere, so a read-only prefix means something only to another user.
constexpr QLatin1StringView Nobody("65534");

bool IsRoot()
{
    return geteuid() == 0;
}

void RunCommand(const QString &program, const QStringList &arguments)
{
    ChildProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForFinished(120'000)) << program.toStdString();
    ASSERT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
}

/// The build, installed under a prefix.
class Installation
{
public:
    /// Without a prefix, for all users: under one with a blank in its name, made read-only.
    explicit Installation(const QString &prefix = {})
        : m_prefix(prefix.isEmpty() ? m_root.Path("shared programs") : prefix),
          m_forAllUsers(prefix.isEmpty())
    {
        // Another user must be able to reach the prefix.
        QFile::setPermissions(m_root.Path(), QFile::permissions(m_root.Path()) | QFile::ReadOther
                                                 | QFile::ExeOther);
        RunCommand("cmake", {"--install", ProgramFolder(), "--prefix", m_prefix});
        if (m_forAllUsers)
            RunCommand("chmod", {"-R", "a-w", m_prefix});
    }
    ~Installation()
    {
        if (m_forAllUsers)
            RunCommand("chmod", {"-R", "u+w", m_prefix});
    }
    Installation(const Installation &) = delete;
    Installation &operator=(const Installation &) = delete;

    QString Path(const QString &name) const { return m_prefix + '/' + name; }
    QString Entry() const { return Path("share/applications/vantrell.desktop"); }

private:
    ScratchFolder m_root;
    QString m_prefix;
    bool m_forAllUsers;
};

// A desktop entry's string value, with its escapes undone.
QString StringValue(const QString &value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar next = value[i] == '\\' && i + 1 < value.size() ? value[++i] : QChar();
        text += next.isNull() ? value[i] : next == 's' ? QChar(' ') : next;
    }
    return text;
}

// The words of a command line in an Exec key: blanks part them, except inside double quotes,
// where a backslash takes the next character as it is.
QStringList Words(const QString &line)
{
    QStringList words;
    QString word;
    bool quoted = false;
    bool started = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            quoted = !quoted;
            started = true;
        } else if (quoted && line[i] == '\\' && i + 1 < line.size()) {
            word += line[++i];
        } else if (!quoted && line[i] == ' ') {
            if (started)
                words << word;
            word.clear();
            started = false;
        } else {
            word += line[i];
            started = true;
        }
    }
    if (started)
        words << word;
    return words;
}

/// What a launcher starts when the user opens the file, or the entry itself when there is none.
QStringList CommandOf(const QString &entry, const QString &file)
{
    const QString exec =
        QString::fromUtf8(ReadFile(entry)).section("\nExec=", 1).section('\n', 0, 0);
    QStringList command;
    for (const QString &word : Words(StringValue(exec))) {
        if (word != "%f")
            command << QString(word).replace("%%", "%");
        else if (!file.isEmpty())
            command << file;
    }
    return command;
}

// A picture that only the decoder reads: uncompressed true colour, the top row first.
QByteArray Targa(QSize size, QColor color)
{
    QByteArray bytes(18, '\0');
    bytes[2] = 2;
    qToLittleEndian<quint16>(size.width(), bytes.data() + 12);
    qToLittleEndian<quint16>(size.height(), bytes.data() + 14);
    bytes[16] = 24;
    bytes[17] = 0x20;
    const char pixel[] = {char(color.blue()), char(color.green()), char(color.red())};
    for (int count = size.width() * size.height(); count > 0; --count)
        bytes.append(pixel, sizeof pixel);
    return bytes;
}

double Share(const QImage &picture, const std::function<bool(QRgb)> &test)
{
    qsizetype count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += test(picture.pixel(x, y));
    }
    return double(count) / double(picture.width() * picture.height());
}

TEST(Installation, GivesTheDesktopAValidEntryAShowTypeAndTheirIcons)
{
    const Installation installed;
    ChildProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start("desktop-file-validate", {installed.Entry()});
    ASSERT_TRUE(validator.waitForFinished());
    EXPECT_EQ(validator.exitCode(), 0);
    EXPECT_EQ(validator.readAll(), "");

    EXPECT_EQ(CommandOf(installed.Entry(), "/a b/c.shw"),
              QStringList({installed.Path("bin/vantrell"), "/a b/c.shw"}));
    // The install brings the desktop's own index of types up to date.
    EXPECT_TRUE(ReadFile(installed.Path("share/mime/globs2"))
                    .contains("application/x-vantrell-show:*.shw"));
    for (const char *icon : {"apps/vantrell.svg", "mimetypes/application-x-vantrell-show.svg"})
        EXPECT_TRUE(QFile::exists(installed.Path("share/icons/hicolor/scalable/") + icon)) << icon;
}

/// The installed copy, started by a user who is not root from the home folder.
class InstalledCopy : public Journey
{
protected:
    InstalledCopy() = default;
    /// Under the prefix that the README shows, which the user can write.
    explicit InstalledCopy(bool inTheHome)
        : m_installed(inTheHome ? m_user.Home().Path(".local") : QString())
    {}

    /// As a launcher would start it for this file, or for none.
    void Open(const QString &file = {})
    {
        // What the test wrote into the home folder becomes the user's.
        if (IsRoot())
            RunCommand("chown", {"-R", Nobody + ':' + Nobody, m_user.Home().Path()});
        const QStringList asUser{"setpriv", "--reuid=" + Nobody, "--regid=" + Nobody,
                                 "--clear-groups", "--"};
        m_user.StartCommand((IsRoot() ? asUser : QStringList())
                            + CommandOf(m_installed.Entry(), file));
    }

    Installation m_installed;
};

class InstalledInTheHome : public InstalledCopy
{
protected:
    InstalledInTheHome() : InstalledCopy(true) {}
};

TEST_F(InstalledInTheHome, PlaysAShowBundlesItAndKeepsTheCanvasInTheUsersSettings)
{
    const QRect place({400, 300}, PictureSize);
    const QString show = m_user.Home().Path("Mes diapos été/show.shw");
    const QString picture =
        m_user.Home().Write("Mes diapos été/Rouge vif.tga", Targa(PictureSize, Red));
    m_user.Home().Write(
        "Mes diapos été/show.shw",
        FormatProject({OnePicture(picture, place), ToTwips(VirtualDesktop::UsualScreen)}));
    const QString bundle = m_user.Home().Path("bundle");
    QDir().mkdir(bundle);

    Open(show);
    m_user.AwaitColor(Red, place);
    m_user.Press("Escape");
    m_user.AwaitWindow(CanvasTitle);
    const QRect moved(60, 150, 701, 433);
    m_user.PlaceActiveWindow(moved);
    m_user.Await("the canvas to move", [&] { return m_user.RectangleOf(CanvasTitle) == moved; });
    m_user.ClickScreen(OnMainTitleBar);
    m_user.AwaitWindow(Designing);
    BundleInto(bundle);
    m_user.Press("ctrl+s");
    Exit();

    EXPECT_EQ(TableIn(bundle + "/show.shw").Numbers[1].File, bundle + "/Rouge vif.tga");
    EXPECT_TRUE(QFile::exists(m_user.Home().Path(".config/vantrell/velto.ini")));
    EXPECT_FALSE(QFile::exists(m_installed.Path("bin/velto.ini")));
    Open();
    m_user.AwaitWindow(Untitled);
    EXPECT_EQ(m_user.RectangleOf(CanvasTitle), moved);
    Exit();
}

TEST_F(InstalledCopy, PlaysTheTourWithItsClipAndItsTable)
{
    // On the screen: the player is centred, with the contents on its left and a scene beside.
    constexpr QPoint clipLink(165, 269);
    constexpr QPoint tableLink(170, 335);
    constexpr QRect scene(420, 220, 440, 280);
    const auto dark = [](QRgb pixel) { return qGray(pixel) < 80; };

    Open(m_installed.Path("share/vantrell/tour/tour.shw"));
    m_user.AwaitWindow("Click to continue");
    m_user.ClickScreen(m_user.RectangleOf("Click to continue").center());
    // The contents come with a picture of the dawn. The clip is of the night, and moves; where it
    // cannot be played, its place stays black.
    QImage before;
    QElapsedTimer still;
    m_user.Await("the first picture to stand", [&] {
        const QImage shown = m_user.Screen().copy(scene);
        if (std::exchange(before, shown) != shown)
            still.start();
        return Share(shown, dark) < 0.5 && still.elapsed() > 500;
    });
    m_user.ClickScreen(clipLink);
    m_user.Await("the clip to play", [&] {
        const QImage shown = m_user.Screen().copy(scene);
        const double black = Share(shown, [](QRgb pixel) { return pixel == qRgb(0, 0, 0); });
        return Share(shown, dark) > 0.9 && black < 0.5 && std::exchange(before, shown) != shown;
    });

    m_user.ClickScreen(tableLink);
    m_user.Await("the table's rows", [&] {
        const QImage shown = m_user.Screen().copy(scene);
        return Share(shown, [](QRgb pixel) { return pixel == qRgb(255, 255, 255); }) > 0.3
               && Share(shown, dark) > 0.01;
    });
    m_user.Press("Escape");
    m_user.AwaitWindow(CanvasTitle);
}

} // namespace

} // namespace vantrell
