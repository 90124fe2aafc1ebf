#include "end_to_end/journey.h"
#include "platform/desktop/twips.h"

namespace vantrell {

namespace {

class Authoring : public Journey
{
protected:
    void NumberPicture(QPoint onCanvas, const QString &name)
    {
        constexpr QPoint FinishButton(-50, -48);
        m_user.ClickScreen(m_user.RectangleOf(CanvasTitle).topLeft() + onCanvas);
        m_user.AwaitWindow("Numbering Wizard - 1/2 step ");
        m_user.Press("alt+i Return");
        ChooseFile("Open", name);
        m_user.AwaitWindow("Numbering Wizard - 2/2 step ");
        m_user.Click(FinishButton);
        m_user.AwaitWindow(Untitled);
    }

    void EditFirstPicture(const QRect &pixels, const QString &runOnClick)
    {
        const QRect twips = ToTwips(pixels);
        m_user.Press("F2");
        m_user.AwaitWindow("Number Apperance");
        for (const int value : {twips.x(), twips.y(), twips.width(), twips.height()})
            m_user.Type('\t' + QString::number(value));
        m_user.Type("\t\t" + runOnClick + '\n');
        m_user.AwaitWindow(Untitled);
    }

    void WriteScript(const QString &script)
    {
        constexpr QPoint InText(100, 150);
        constexpr QPoint OkButton(106, -22);
        m_user.Press("alt+r c");
        m_user.AwaitWindow("Command");
        m_user.Click(InText);
        m_user.Press("ctrl+a");
        m_user.Type(script);
        m_user.Click(OkButton);
        m_user.AwaitWindow(Untitled);
    }
};

TEST_F(Authoring, AShowIsMadeEditedScriptedSavedAndPresented)
{
    const QRect edited(500, 400, 200, 100);
    const QRect clicked({100, 300}, PictureSize);
    WritePicture("red.bmp", Red);
    WritePicture("blue.bmp", Blue);

    StartEmpty();
    NumberPicture({300, 500}, "red.bmp");
    NumberPicture(clicked.topLeft(), "blue.bmp");
    EditFirstPicture(edited, "2");
    WriteScript("Value1 = 2 * 3\nIf Value1 = 6 Then Run 1 Else Run 2");
    m_user.Press("ctrl+s");
    ChooseFile("Save As", "show");
    m_user.AwaitWindow(Designing);
    Exit();

    m_user.Start({ProjectPath()});
    m_user.AwaitColor(Red, edited);
    EXPECT_FALSE(m_user.Sees(Blue));
    m_user.ClickScreen(edited.center());
    m_user.AwaitColor(Blue, clicked);

    m_user.Press("Escape");
    m_user.AwaitWindow(CanvasTitle);
    m_user.AwaitColor(Red, {});
    m_user.ClickScreen(OnMainTitleBar);
    m_user.AwaitWindow(Designing);
}

} // namespace

} // namespace vantrell
