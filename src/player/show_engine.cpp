#include "player/show_engine.h"

#include "core/file_search.h"
#include "core/number_text.h"
#include "core/project.h"
#include "platform/desktop/color_number.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/waiting.h"
#include "player/show_boxes.h"
#include "script/interpreter.h"

namespace vantrell {

namespace {

constexpr qsizetype ShortestFile = 4;
constexpr QPoint ClickWaitOffset(0, 600);

/// The path of the number's file or database, when that is not there.
std::optional<QString> MissingPathOf(const QString &file)
{
    const auto path = LinkedPathOf(file);
    return path && !FindLinkedPath(file) ? path : std::nullopt;
}

bool NeedsShowPage(const NumberRecord &record)
{
    return LinksFile(record.Kind()) && PageFamilyOf(record.File) != PageFamily::None
           && record.Kind() != FileKind::Database;
}

Sequel SequelOf(const QString &list)
{
    return list.isEmpty() ? Sequel() : ListSequel{list};
}

} // namespace

ShowEngine::ShowEngine(const ShowContext &context)
    : m_context(context), m_screen(context, context.Window), m_sounds(context)
{}

void ShowEngine::Begin()
{
    m_screen.resize(ToPixels(m_context.OpenProject.CanvasSize()));
    m_screen.show();
    YieldToEvents();
    FindMissingFiles();
}

void ShowEngine::ShutDown()
{
    m_sounds.CloseAll();
    m_screen.ShutDown();
}

Sequel ShowEngine::ShowNumber(int number, bool announce)
{
    if (Table().Numbers[number].File.size() < ShortestFile)
        Table().Numbers[number].File = "nothing.not";
    const NumberRecord record = Table().Numbers[number];

    WarnIfMissing(number, record);
    if (m_context.IsOver())
        return {};
    emit NumberReached(number);
    if (announce) {
        ShowMessage(QString("Run %1 Number.\r\n").arg(number) + record.File,
                    MessageStyle::Information, "Information", m_context.Stop);
    }
    if (m_context.IsOver() || !CheckShowPage(number, record))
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

void ShowEngine::FindMissingFiles()
{
    for (int number = 1; !m_context.IsOver() && number <= Table().NumberCount; ++number) {
        const QString file = Table().Numbers[number].File;
        const auto missing = MissingPathOf(file);
        const QString found = missing ? m_context.Search().SearchMissingFile(*missing) : QString();
        if (!found.isEmpty())
            Table().Numbers[number].File = Relinked(file, found);
    }
}

void ShowEngine::WarnIfMissing(int number, const NumberRecord &record) const
{
    if (const auto path = MissingPathOf(record.File)) {
        ShowMessage("Can't Run, can't find the file.\r\nPlease input correct file path.\r\n"
                        + QString::number(number) + "th : " + *path,
                    MessageStyle::Exclamation, "Problem occurred !", m_context.Stop);
    }
}

bool ShowEngine::CheckShowPage(int number, const NumberRecord &record) const
{
    if (record.Page != 0 || !NeedsShowPage(record))
        return true;
    ShowMessage(QString::number(number) + "th " + record.File
                    + "\r\n0 page cannot be show.\r\nPlease, change it at file editing.",
                MessageStyle::Exclamation, "Information", m_context.Stop);
    return false;
}

Sequel ShowEngine::Present(int number, const NumberRecord &record)
{
    if (Element *element = m_screen.ElementFor(record)) {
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
        WaitForClick(ToTwips(m_screen.window()->pos()) + record.Position() + ClickWaitOffset, stop);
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
