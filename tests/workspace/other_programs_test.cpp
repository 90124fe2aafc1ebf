#include "workspace/workspace_fixture.h"

#include "platform/desktop/files.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>

namespace vantrell {

class OtherProgramsTest : public WorkspaceFixture
{
protected:
    /// A program that writes down its arguments, each in brackets.
    void Install(const QString &name)
    {
        const QString path = m_folder.Write(
            "program files/" + name,
            "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.tmp\" && /bin/mv \"$0.tmp\" \"$0.started\"\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    }

    QString ArgumentsOf(const QString &name)
    {
        const QString record = m_folder.Path("program files/" + name + ".started");
        return Eventually([&] { return QFile::exists(record); }) ? ReadTextFile(record)
                                                                 : "not started";
    }
};

TEST_F(OtherProgramsTest, EachPathIsOneArgument)
{
    for (const char *name : {"lumora.exe", "helvix.exe", "dwright.exe", "pwright.exe"})
        Install(name);
    const QString help = m_folder.Write("program files/help/velto.hpt");
    Add("/my data/a b.mdb.dat", {900, 900});
    Add("/my art/$(id); x.bmp", {1800, 900});

    Press(Main(), "Shell_Run(4)");
    Press(Main(), "helpp1");
    Choose({900, 900}, "ShowRun");
    Choose({1800, 900}, "ShowRun");

    EXPECT_EQ(ArgumentsOf("lumora.exe"), "[3]");
    EXPECT_EQ(ArgumentsOf("helvix.exe"), '[' + help + ']');
    EXPECT_EQ(ArgumentsOf("dwright.exe"), "[/my data/a b.mdb]");
    EXPECT_EQ(ArgumentsOf("pwright.exe"), "[/my art/$(id); x.bmp]");
}

TEST_F(OtherProgramsTest, WhatIsMissingIsReportedOnceByName)
{
    Add("gone.txt", {900, 900});
    for (const char *name : {"lumora.exe", "helvix.exe", "start.htm", "twright.exe", "gone.txt"})
        m_answers.ExpectError(name);
    for (const char *name : {"Shell_Run(1)", "helpp1", "Logo"})
        Press(Main(), name);
    Choose({900, 900}, "ShowRun");
    Choose({900, 900}, "spop3");
}

TEST_F(OtherProgramsTest, TheAboutBoxStartsSystemInformationOrSaysThatThereIsNone)
{
    const auto restore = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    qputenv("PATH", m_folder.Path("program files").toLocal8Bit());
    m_answers.ExpectWindow("About", [this](QDialog &box) {
        m_answers.ExpectMessage("System Information Is Unavailable At This Time",
                                MessageStyle::Plain, QCoreApplication::applicationName());
        Press(box, "Command1");
        Install("hardinfo");
        Press(box, "Command1");
        Press(box, "OK");
    });
    Press(Main(), "helpp3");
    EXPECT_EQ(ArgumentsOf("hardinfo"), "[]");
}

} // namespace vantrell
