#include "workspace/workspace_fixture.h"

#include "platform/desktop/controls.h"
#include "platform/desktop/twips.h"
#include "workspace/number_menu.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

namespace vantrell {

void WorkspaceFixture::SetUp()
{
    m_startFolder = QDir::currentPath();
    // Clear of the main window.
    m_folder.Write(
        "program files/velto.ini",
        "[SIZE]\nvelto_Top=3000\nvelto_Left=1500\nvelto_Width=9600\nvelto_Height=5400\n");
    m_workspace.Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
}

void WorkspaceFixture::TearDown()
{
    QDir::setCurrent(m_startFolder);
}

QString WorkspaceFixture::Panel(int index)
{
    return Find<QLabel>(Main(), IndexedName("Panels", index)).text();
}

void WorkspaceFixture::Add(const QString &file, QPoint position, QSize size)
{
    NumberRecord &record = Number(++m_project.Table().NumberCount);
    record.File = file;
    record.SetRectangle({position, size});
    m_project.MarkChanged();
}

void WorkspaceFixture::Hover(QPoint point)
{
    QTest::mouseMove(DesignCanvas().windowHandle(), ToPixels(point));
}

void WorkspaceFixture::Click(QPoint point, Qt::MouseButton button)
{
    QTest::mouseClick(&DesignBoard(), button, {}, ToPixels(point));
}

void WorkspaceFixture::Choose(QPoint point, const QString &entry)
{
    Click(point);
    ASSERT_TRUE(DesignCanvas().Numbers().isVisible());
    DesignCanvas().Numbers().close();
    Press(DesignCanvas(), entry);
}

QStringList WorkspaceFixture::TakePopup()
{
    QStringList captions;
    if (QWidget *menu = QApplication::activePopupWidget()) {
        for (const QAction *action : menu->actions()) {
            if (action->isVisible() && !action->isSeparator())
                captions.append(action->text());
        }
        menu->close();
    }
    return captions;
}

void WorkspaceFixture::ExpectSaveQuestion(QMessageBox::StandardButton answer)
{
    m_answers.ExpectMessage("Do you want to save the current work ?", MessageStyle::QuestionYesNo,
                            "Question ", answer);
}

void WorkspaceFixture::ExpectExitQuestion(std::optional<QMessageBox::StandardButton> answer)
{
    m_answers.ExpectMessage("Do you want to exit Tarnwick Vantrell 98?",
                            MessageStyle::QuestionNoByDefault,
                            "Thank you for always using Tarnwick 98", answer);
}

} // namespace vantrell
