#include "player/show_engine.h"

#include "core/number_text.h"
#include "core/project.h"
#include "platform/desktop/color_number.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/waiting.h"
#include "player/number_checks.h"
#include "player/show_boxes.h"
#include "script/interpreter.h"

namespace vantrell {

namespace {

constexpr qsizetype ShortestFile = 4;
constexpr QPoint ClickWaitOffset(0, 600);

Sequel SequelOf(const QString &list)
{
    return list.isEmpty() ? Sequel() : ListSequel{list};
}

} // namespace

ShowEngine::ShowEngine(const ShowContext &context)
    : m_context(context), m_screen(context, context.Window), m_sounds(context)
{}

void ShowEngine::Begin(int likelyFirstNumber)
{
    ReadAhead(likelyFirstNumber);
    m_screen.resize(ToPixels(m_context.OpenProject.CanvasSize()));
    m_screen.show();
    YieldToEvents();
    FindMissingFiles(m_context);
}

// Reading a picture takes about as long as drawing the windows.
void ShowEngine::ReadAhead(int number)
{
    if (number < 1 || number > Table().NumberCount)
        return;
    const NumberRecord &record = Table().Numbers[number];
    if (record.Kind() == FileKind::Image && record.Page != 0)
        m_firstPicture = std::make_unique<PictureReadAhead>(record.File);
}

void ShowEngine::ShutDown()
{
    m_firstPicture.reset();
    m_sounds.CloseAll();
    m_screen.ShutDown();
}

Sequel ShowEngine::ShowNumber(int number, bool announce)
{
    if (Table().Numbers[number].File.size() < ShortestFile)
        Table().Numbers[number].File = "nothing.not";
    const NumberRecord record = Table().Numbers[number];

    WarnIfMissing(number, record, m_context.Stop);
    if (m_context.IsOver())
        return {};
    emit NumberReached(number);
    if (announce) {
        ShowMessage(QString("Run %1 Number.\r\n").arg(number) + record.File,
                    MessageStyle::Information, "Information", m_context.Stop);
    }
    if (m_context.IsOver() || !CheckShowPage(number, record, m_context.Stop))
        return {};
    return Present(number, record);
}

void ShowEngine::ClearNumber(int number)
{
    const NumberRecord &record = Table().Numbers[number];
    if (number == 0)
        m_screen.ClearAll();
    else if (!Table().HasNumber(number))
        return;
    else if (record.Kind() == FileKind::Music || record.Kind() == FileKind::CdPlay)
        m_sounds.CloseAll();
    else
        m_screen.Clear(record);
}

void ShowEngine::ChangeLayer(int number, Layer layer)
{
    const NumberRecord &record = Table().Numbers[number];
    if (IsTooShort(record.File))
        throw Failure("The number has no file.");
    m_screen.ChangeLayer(record, layer);
}

NumberTable &ShowEngine::Table() const
{
    return m_context.OpenProject.Table();
}

Sequel ShowEngine::Present(int number, const NumberRecord &record)
{
    if (Element *element = m_screen.ElementFor(record)) {
        // The first picture that is shown takes the one that was read ahead.
        if (m_firstPicture && record.Kind() == FileKind::Image)
            element->OfferReadAhead(std::move(m_firstPicture));
        element->Present(number);
        return {};
    }
    return Perform(record, Table().TextPageOf(number));
}

Sequel ShowEngine::Perform(const NumberRecord &record, const TextPageRecord &page)
{
    const QString parameter = ParameterOf(record.File);
    const std::stop_token &stop = m_context.Stop;
    switch (record.Kind()) {
    case FileKind::Music:
        m_sounds.PlayMusic(record);
        return {};
    case FileKind::CdPlay:
        m_sounds.PlayCdTrack(ClampToInt16(NumericValue(parameter)));
        return {};
    case FileKind::BackColor:
        SetBackColor(record.File);
        return {};
    case FileKind::Hide:
        Hide(parameter);
        return {};
    case FileKind::WaitClick:
        WaitForClick(ToTwips(m_screen.window()->pos()) + record.Position() + ClickWaitOffset, stop,
                     [this] { emit EndRequested(); });
        return {};
    case FileKind::Information:
        ShowInformation(parameter, page.MessageIcon, stop);
        return {};
    case FileKind::TimeDelay:
        Sleep(std::chrono::duration<double>(NumericValue(parameter)), stop);
        return SequelOf(record.RunLink);
    case FileKind::Question:
        return SequelOf(AskQuestion(QuestionRecord::FromText(page.QuestionText), stop));
    case FileKind::Command:
        return CommandSequel{page.CommandText};
    default:
        return {};
    }
}

// A shading has a negative number, which is no colour, and so leaves the colour as it is.
void ShowEngine::SetBackColor(const QString &file)
{
    const auto color = ColorFromNumber(NumericValue(ParameterOf(file)));
    m_screen.SetBackground({color.value_or(m_screen.CurrentBackground().Color), FadeFlagsOf(file)});
}

// "0.hid" takes away what all numbers show, but not the background.
void ShowEngine::Hide(const QString &list)
{
    const Background background = m_screen.CurrentBackground();
    SkipOnFailure([&] { m_context.Runner.HideList(list); });
    if (list.trimmed() == "0")
        m_screen.SetBackground(background);
}

} // namespace vantrell
