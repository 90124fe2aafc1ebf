#include "wizards/numbering/wizard_fixture.h"

#include "platform/desktop/controls.h"
#include "support/table_fixtures.h"

#include <QAction>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace vantrell {

void WizardFixture::Open()
{
    m_wizard = std::make_unique<NumberingWizard>(m_project, QPoint(1200, 900), m_lastFolder);
    m_wizard->show();
}

bool WizardFixture::IsOnStep(int step) const
{
    return m_wizard->isVisible()
           && m_wizard->windowTitle() == QString("Numbering Wizard - %1/2 step ").arg(step)
           && Get<QAction>("mtext").isEnabled() == (step == 1)
           && Get("Command1").isEnabled() == (step == 2);
}

void WizardFixture::Choose(const QString &item)
{
    Click(item);
    ASSERT_TRUE(Eventually([this] { return IsOnStep(1) || IsOnStep(2); }));
    m_wizard->activateWindow();
    ASSERT_TRUE(Eventually([this] { return m_wizard->isActiveWindow(); }));
}

void WizardFixture::ChooseFile(const QString &item, const QString &path, const QString &filter)
{
    m_answers.ExpectOpenFile(filter, path);
    Choose(item);
}

void WizardFixture::ChooseValue(const QString &item, const QString &question, const QString &value)
{
    m_answers.ExpectWindow("SuPan", [=](QDialog &prompt) {
        EXPECT_EQ(prompt.windowTitle(), question);
        Find<QLineEdit>(prompt, "Text1").setText(value);
        Press(prompt, "SSCommand3");
    });
    Choose(item);
}

void WizardFixture::Type(int field, const QString &text) const
{
    ShowTab("Appearance");
    QWidget &control = Get(IndexedName("Text3", field));
    ASSERT_TRUE(control.isVisible()) << field;
    control.setFocus();
    QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&control, text);
}

QString WizardFixture::FieldText(int field) const
{
    return Get<QLineEdit>(IndexedName("Text3", field)).text();
}

void WizardFixture::ShowTab(const QString &caption) const
{
    auto &tabs = Get<QTabWidget>("Main1");
    tabs.setCurrentIndex(tabs.tabText(0) == caption ? 0 : 1);
}

QColor WizardFixture::ColorOf(const QString &preview, QPoint point) const
{
    return Get(preview).isVisible() ? Get(preview).grab().toImage().pixelColor(point) : QColor();
}

QString WizardFixture::WritePicture(const QString &name, QSize pixels) const
{
    QImage picture(pixels, QImage::Format_RGB32);
    picture.fill(Qt::green);
    EXPECT_TRUE(picture.save(m_folder.Path(name)));
    return m_folder.Path(name);
}

QString WizardFixture::WriteHypertext(const QString &backPicture) const
{
    const QByteArray styles = QByteArray("0\n0\n0\n0\nArial\n10\n0\n").repeated(3);
    return m_folder.Write("pages.hpt", styles + "65535\n" + backPicture.toUtf8() + "\n###One\nHi");
}

QString WizardFixture::WriteTables() const
{
    m_folder.Write("data/cities.dbf", DbaseTable({{"CITY"}}, {{"Oslo"}}));
    return m_folder.Write("data/people.dbf", DbaseTable({{"NAME"}}, {{"Ann"}, {"Bob"}, {"Cy"}}));
}

NumberRecord WizardFixture::Finish()
{
    const int number = Table().NumberCount + 1;
    Click("Command1");
    EXPECT_FALSE(m_wizard->isVisible());
    EXPECT_EQ(Table().NumberCount, number);
    Open();
    return Table().Numbers[number];
}

} // namespace vantrell
