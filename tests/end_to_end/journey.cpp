#include "end_to_end/journey.h"

#include "platform/desktop/files.h"
#include "platform/desktop/twips.h"

namespace vantrell {

NumberTable Journey::TableIn(const QString &path)
{
    return ParseProject(ReadFile(path)).Table;
}

QString Journey::WritePicture(const QString &name, QColor color) const
{
    QImage picture(PictureSize, QImage::Format_RGB32);
    picture.fill(color);
    QString path = m_user.Home().Write(name);
    EXPECT_TRUE(picture.save(path));
    return path;
}

NumberTable Journey::OnePicture(const QString &path, const QRect &pixels)
{
    NumberTable table{.NumberCount = 1, .ImagePageCount = 1};
    table.Numbers[1] = {.File = path, .Page = 1};
    table.Numbers[1].SetRectangle(ToTwips(pixels));
    return table;
}

void Journey::WriteShow(const NumberTable &table, QSize canvas) const
{
    WriteFile(ProjectPath(), FormatProject({table, ToTwips(canvas)}));
}

void Journey::StartEmpty()
{
    m_user.Start();
    m_user.AwaitWindow(Untitled);
}

void Journey::StartAndOpen()
{
    StartEmpty();
    m_user.Press("ctrl+o");
    ChooseFile("Open", "show.shw");
    m_user.AwaitWindow(Designing);
}

void Journey::ChooseFile(const QString &dialogTitle, const QString &name)
{
    m_user.AwaitWindow(dialogTitle);
    m_user.Type(name + '\n');
}

void Journey::BundleInto(const QString &folder)
{
    m_user.Press("ctrl+b");
    m_user.AwaitWindow("Bundling Wizard : Step 1/3");
    m_user.Press("Return");
    m_user.AwaitWindow("Bundling Wizard - 2/3 Step ");
    m_user.Press("shift+Tab shift+Tab ctrl+a");
    m_user.Type(folder + '\n');
    m_user.AwaitWindow("information");
    m_user.Press("Return");
    m_user.AwaitWindow("Bundling Wizard - 3/3 Step ");
    m_user.Press("Return");
    m_user.AwaitWindow(Designing);
}

void Journey::Exit()
{
    m_user.Press("alt+f x");
    m_user.AwaitWindow("Thank you for always using Tarnwick 98");
    m_user.Press("alt+y");
    m_user.AwaitEnd();
    QProcess &program = m_user.Program();
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
}

} // namespace vantrell
