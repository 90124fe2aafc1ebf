#include "wizards/numbering/appearance_step.h"

#include "core/art.h"
#include "core/error_box.h"
#include "core/project.h"
#include "platform/richtext/rich_text_box.h"
#include "wizards/appearance/appearance_page.h"
#include "wizards/number_defaults.h"
#include "wizards/numbering/pasted_content.h"
#include "wizards/numbering/preview_pane.h"
#include "wizards/size_editor/size_editor.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QLabel>

namespace vantrell {

namespace {

enum Tab { AppearanceTab, PreviewTab };

// These have nothing to preview. The others keep the tab that was shown: the preview, where the
// wizard starts and where Back returns.
bool TurnsToItsSettings(FileKind kind)
{
    using enum FileKind;
    switch (kind) {
    case Music:
    case TimeDelay:
    case WaitClick:
    case Information:
    case Question:
    case Hide:
    case Command:
    case CdPlay:
        return true;
    default:
        return false;
    }
}

QWidget *MakeTab(std::initializer_list<QWidget *> contents)
{
    auto *tab = new QWidget;
    auto *row = new QHBoxLayout(tab);
    for (QWidget *content : contents)
        row->addWidget(content);
    return tab;
}

} // namespace

AppearanceStep::AppearanceStep(const Project &project, QPoint position)
    : m_project(project), m_page(new AppearancePage(AppearanceHost::Wizard)),
      m_preview(new PreviewPane), m_draft(WizardDefaults({}, position))
{
    setObjectName("Main1");
    addTab(MakeTab({MakeArtLabel("FXImage1", "appearance"), m_page}), "Appearance");
    addTab(MakeTab({m_preview}), "Preview");
    setCurrentIndex(PreviewTab);
    FollowEdits();
}

void AppearanceStep::Enter(const Link &link)
{
    m_draft = DraftFor(link);
    const NumberRecord &number = m_draft.Number;
    m_page->Load(m_draft);
    m_page->SetTableNames(link.Tables);
    m_preview->SetEffect(number.Effect);
    m_preview->SetSpeed(number.Speed);
    if (number.Kind() == FileKind::Text) {
        m_page->TextEditor().SetText(m_preview->Text());
        m_preview->ShowTextOf(m_page->TextEditor());
    } else if (number.Kind() == FileKind::Video) {
        m_preview->SetVolume(number.Volume);
        m_preview->SetRepeat(number.PlayMode == PlayContinuously);
    }
    if (TurnsToItsSettings(number.Kind()))
        setCurrentIndex(AppearanceTab);
}

void AppearanceStep::FocusFirstControl()
{
    setFocus();
    focusNextChild();
    // Most previews take no keys, and next in line is Cancel.
    if (!isAncestorOf(window()->focusWidget()))
        setFocus();
}

void AppearanceStep::Leave()
{
    if (m_draft.Number.Kind() == FileKind::Video) {
        NumberSettings edited = m_draft;
        m_page->Store(edited);
        m_lastMovie = edited.Number;
    }
    m_preview->Clear();
    setCurrentIndex(PreviewTab);
}

NumberSettings AppearanceStep::Settings() const
{
    NumberSettings settings = m_draft;
    if (const auto failure = m_page->Store(settings))
        throw *failure;
    return settings;
}

QByteArray AppearanceStep::PastedBytes() const
{
    if (m_draft.Number.Kind() == FileKind::Text)
        return m_page->TextEditor().Text().toUtf8();
    QBuffer bitmap;
    if (!m_preview->BoardPicture().save(&bitmap, "BMP"))
        throw Failure("The picture cannot be saved.");
    return bitmap.data();
}

NumberSettings AppearanceStep::DraftFor(const Link &link) const
{
    const QRect last = m_draft.Number.Rectangle();
    NumberSettings draft = WizardDefaults(link.File, last.topLeft());
    if (m_lastMovie && draft.Number.Kind() == FileKind::Video) {
        draft.Number = *m_lastMovie;
        draft.Number.File = link.File;
    }
    draft.Number.SetRectangle({last.topLeft(), link.Size.value_or(last.size())});
    draft.TextPage.DbConnect = link.DbConnect;
    draft.TextPage.DbSource = link.Tables.value(0);
    return draft;
}

void AppearanceStep::FollowEdits()
{
    using Events = AppearanceEvents;
    const Events *events = m_page->Events();
    connect(events, &Events::EnterPressed, this, &AppearanceStep::FinishRequested);
    connect(events, &Events::ResizeRequested, this, &AppearanceStep::Resize);
    connect(events, &Events::SaveTextRequested, this, &AppearanceStep::SaveText);
    connect(events, &Events::SizeEdited, this, &AppearanceStep::SetSize);
    connect(events, &Events::TextEdited, this,
            [this] { m_preview->ShowTextOf(m_page->TextEditor()); });
    connect(m_preview, &PreviewPane::TextTyped, &m_page->TextEditor(), &RichTextBox::SetText);
    connect(events, &Events::EffectChosen, m_preview, &PreviewPane::SetEffect);
    connect(events, &Events::SpeedChanged, m_preview, &PreviewPane::SetSpeed);
    connect(events, &Events::VolumeChanged, m_preview, &PreviewPane::SetVolume);
    connect(events, &Events::BackgroundChanged, m_preview, &PreviewPane::ShowBackground);

    // These wait, and the control that set them off may not outlive the wait.
    constexpr auto Later = Qt::QueuedConnection;
    connect(events, &Events::RepeatChanged, m_preview, &PreviewPane::SetRepeat, Later);
    connect(events, &Events::TrackChanged, m_preview, &PreviewPane::PlayTrack, Later);
    connect(events, &Events::RecordSourceEdited, m_preview, &PreviewPane::SetRecordSource, Later);
}

void AppearanceStep::SetSize(QSize size)
{
    m_draft.Number.SetRectangle({m_draft.Number.Position(), size});
    m_preview->SetContentSize(size);
}

void AppearanceStep::Resize()
{
    const std::stop_token stop = m_preview->StopToken();
    NumberSettings edited = m_draft;
    m_page->Store(edited);
    const auto rectangle = AskRectangle(edited.Number.Rectangle(), edited.Number.File,
                                        m_project.CanvasSize(), m_project.CanvasInnerSize());
    if (!rectangle || stop.stop_requested())
        return;
    edited.Number.SetRectangle(*rectangle);
    m_draft = edited;
    m_page->Load(m_draft);
    m_preview->SetContentSize(rectangle->size());
}

void AppearanceStep::SaveText()
{
    const std::stop_token stop = m_preview->StopToken();
    const QString link = m_draft.Number.File;
    const auto path = IsUnsaved(link) ? AskFileForPasted(link) : link;
    if (!path || stop.stop_requested())
        return;
    ReportOnFailure([&] {
        m_page->TextEditor().SavePlainText(*path);
        m_draft.Number.File = *path;
    });
}

} // namespace vantrell
