#include "wizards/numbering/preview_pane.h"

#include "core/art.h"
#include "core/side_file.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/twips.h"
#include "platform/media/clip_element.h"
#include "platform/media/sound_element.h"
#include "platform/pictures/effects/effect_image.h"
#include "platform/pictures/effects/effect_names.h"
#include "platform/richtext/rich_text_box.h"
#include "platform/tables/table_grid.h"
#include "wizards/number_defaults.h"
#include "wizards/numbering/preview_board.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <utility>

namespace vantrell {

namespace {

constexpr QSize PaneSize(6195, 4545);

} // namespace

PreviewPane::PreviewPane()
    : m_text(MakeNamed<RichTextBox>("Text1", this)),
      m_board(MakeNamed<PreviewBoard>("Picture1", this)),
      m_image(MakeNamed<EffectImage>("Image1", this)),
      m_clip(MakeNamed<ClipElement>("L_dvideo1", this)),
      m_grid(MakeNamed<TableGrid>("DBGrid1", this)),
      m_noPreview(MakeArtLabel("Nono", "no_preview")), m_sound(MakeNamed<SoundElement>("MM", this))
{
    setFixedSize(ToPixels(PaneSize));
    m_noPreview->setParent(this);
    m_text->setTabChangesFocus(true);
    connect(m_text, &QTextEdit::textChanged, this, [this] {
        if (!m_text->isReadOnly())
            emit TextTyped(Text());
    });
    connect(m_sound, &SoundElement::Ended, this, &PreviewPane::ShowWhetherSoundPlays);
    Clear();
}

PreviewPane::~PreviewPane()
{
    m_stop.request_stop();
}

void PreviewPane::Clear()
{
    std::exchange(m_stop, {}).request_stop();
    // A queued call would otherwise start playing again.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    for (QWidget *view : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        view->hide();
        view->setGeometry(rect());
    }
    m_clip->Close();
    m_sound->Close();
    m_soundPath.clear();
    m_showsSound = false;
    SetVolume(DefaultVolume);
    SetRepeat(false);

    m_text->setReadOnly(true);
    m_text->SetText({});
    m_board->SetPicture({});
    m_image->SetPicture({});
    m_grid->Clear();
    m_database.reset();
}

void PreviewPane::ShowText(const QString &text)
{
    m_text->SetText(text);
    m_text->show();
}

void PreviewPane::ShowTextForTyping(const QString &text)
{
    ShowText(text);
    m_text->setReadOnly(false);
}

void PreviewPane::ShowTextOf(const RichTextBox &editor)
{
    const QSignalBlocker notTyped(this);
    m_text->CopyContentFrom(editor);
    m_text->SetBackColor(editor.BackColor());
}

QString PreviewPane::Text() const
{
    return m_text->Text();
}

void PreviewPane::ShowRichText(const QString &path)
{
    m_text->SetBackColor(ReadRtfBackColor(path).value_or(Qt::white));
    m_text->show();
    SkipOnFailure([&] { m_text->LoadRichText(path, StopToken()); });
}

void PreviewPane::ShowOnBoard(const QImage &picture)
{
    m_board->SetPicture(picture);
    ShowBackground(palette().color(QPalette::Window));
}

const QImage &PreviewPane::BoardPicture() const
{
    return m_board->Picture();
}

void PreviewPane::ShowBackground(const QColor &color, FadeFlags fade)
{
    m_board->SetBackground(color, fade);
    m_board->show();
}

void PreviewPane::ShowImage(const QImage &picture, QSize size)
{
    m_image->SetPicture(picture);
    SetContentSize(size);
}

void PreviewPane::ShowNoPreview()
{
    m_showsSound = false;
    m_noPreview->setPixmap(ArtPicture("no_preview"));
    m_noPreview->setAccessibleName("No preview");
    m_noPreview->show();
}

void PreviewPane::ShowSound()
{
    m_showsSound = true;
    ShowWhetherSoundPlays();
    m_noPreview->show();
}

QSize PreviewPane::PlayClip(const QString &path)
{
    m_clip->Open(path, StopToken());
    m_clip->show();
    m_clip->Play();
    return m_clip->NativeSize();
}

void PreviewPane::PlaySound(const QString &path)
{
    m_sound->Open(path, StopToken());
    m_soundPath = path;
    m_sound->Play();
    ShowWhetherSoundPlays();
}

void PreviewPane::PlayTrack(int track)
{
    if (SkipOnFailure([&] { m_sound->OpenCdTrack(track, StopToken()); }))
        m_sound->Play();
    ShowWhetherSoundPlays();
}

void PreviewPane::ShowTable(const Database &database, const QString &source)
{
    m_database = database;
    m_grid->show();
    ReadIntoGrid(source);
}

void PreviewPane::SetRecordSource(const QString &source)
{
    if (m_database)
        SkipOnFailure([&] { ReadIntoGrid(source); });
}

void PreviewPane::SetContentSize(QSize size)
{
    for (QWidget *view : std::initializer_list<QWidget *>{m_image, m_clip, m_board})
        view->resize(ToPixels(size));
}

void PreviewPane::SetVolume(int volume)
{
    m_clip->SetVolume(volume);
    m_sound->SetVolume(volume);
}

void PreviewPane::SetRepeat(bool repeat)
{
    m_clip->SetRepeat(repeat);
    m_sound->SetRepeat(repeat);
    if (repeat && !m_soundPath.isEmpty())
        SkipOnFailure([this, path = m_soundPath] { PlaySound(path); });
}

void PreviewPane::showEvent(QShowEvent *event)
{
    if (event->spontaneous())
        return;
    m_image->hide();
    // A transition waits, which must not happen in the middle of showing a window.
    QTimer::singleShot(0, this, &PreviewPane::RevealImage);
}

void PreviewPane::mousePressEvent(QMouseEvent *event)
{
    if (childAt(event->pos()) == m_image)
        m_image->setGeometry(rect());
}

void PreviewPane::RevealImage()
{
    if (!m_image->Picture().isNull())
        m_image->Reveal(ChooseTransition(m_effect), m_speed, StopToken());
}

void PreviewPane::ShowWhetherSoundPlays()
{
    if (!m_showsSound)
        return;
    const bool plays = !m_sound->IsStopped();
    m_noPreview->setPixmap(ArtPicture(plays ? "sound_playing" : "sound_silent"));
    m_noPreview->setAccessibleName(plays ? "Playing" : "Not playing");
}

void PreviewPane::ReadIntoGrid(const QString &source)
{
    const std::stop_token stop = StopToken();
    const Database database = *m_database;
    m_recordSource = source;
    Table table = ReadTable(database, source, stop);
    // A source that was asked for during the wait has been shown by now.
    if (!stop.stop_requested() && m_recordSource == source)
        m_grid->SetTable(std::move(table));
}

} // namespace vantrell
