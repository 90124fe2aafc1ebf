#include "wizards/appearance/media_frames.h"

#include "core/number_text.h"
#include "platform/desktop/controls.h"
#include "wizards/appearance/frame_parts.h"
#include "wizards/appearance/frame_sliders.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QListWidget>

namespace vantrell {

namespace {

void AddPlayModes(KindFrame &frame)
{
    QButtonGroup *modes =
        AddOptions(frame, "SSOption4",
                   {"Play once(Click to replay)", "Disappear after once play.", "Continuous play"});
    frame.Bind(
        &NumberRecord::PlayMode, [modes](int mode) { SelectOption(*modes, mode); },
        [modes] { return modes->checkedId(); });
    AppearanceEvents *events = frame.Context().Events;
    QObject::connect(modes, &QButtonGroup::idToggled, events, [events](int mode, bool chosen) {
        if (chosen)
            emit events->RepeatChanged(mode == PlayContinuously);
    });
}

void AddContinuousMusic(KindFrame &frame)
{
    auto *box = MakeNamed<QCheckBox>("SSCheck1", "Continuous music");
    frame.AddRow(QString(), box);
    frame.Bind(
        &NumberRecord::PlayMode, [box](int mode) { box->setChecked(mode != 0); },
        [box] { return int(box->isChecked()); });
    QObject::connect(box, &QCheckBox::toggled, frame.Context().Events,
                     &AppearanceEvents::RepeatChanged);
}

} // namespace

KindFrame *MakeMovieFrame(const FrameContext &context)
{
    auto *frame = new KindFrame(FileKind::Video, "Movie", context);
    AddPosition(*frame, {9, 8});
    AddSize(*frame, {7, 6, 0});
    BindText(*frame, &NumberRecord::RunLink, AddField(*frame, 2, "Click to run"));
    const auto afterPlay = context.ForHost<QString>("Run after video", "Run after play");
    BindText(*frame, &NumberRecord::EndRunLink, AddField(*frame, 3, afterPlay));
    AddPlayModes(*frame);
    AddVolume(*frame, 2);
    return frame;
}

KindFrame *MakeImageFrame(const FrameContext &context)
{
    auto *frame = new KindFrame(FileKind::Image, "Image", context);
    AddPosition(*frame, {5, 10});
    AddSize(*frame, {11, 12, context.ForHost(4, 1)});
    BindText(*frame, &NumberRecord::RunLink, AddField(*frame, 13, "Click to run"));
    AddTransition(*frame, "Slider2");
    return frame;
}

KindFrame *MakeMusicFrame(const FrameContext &context)
{
    auto *frame = new KindFrame(FileKind::Music, "Music", context);
    AddPosition(*frame, {19, 20});
    // Of the one-line fields this alone keeps Enter from the host.
    auto *afterPlay = MakeNamed<FrameField>("Text3(37)");
    frame->AddRow("Run after play", afterPlay);
    BindText(*frame, &NumberRecord::RunLink, afterPlay);
    AddContinuousMusic(*frame);
    AddVolume(*frame, 1);
    return frame;
}

KindFrame *MakeHypertextFrame(const FrameContext &context)
{
    auto *frame = new KindFrame(FileKind::Hypertext, "Hyper", context);
    AddPosition(*frame, {28, 29});
    AddSize(*frame, {30, 31, context.ForHost(2, 3)});
    AddTransition(*frame, "Slider3", context.ForHost<QString>({}, "Display format"));
    return frame;
}

KindFrame *MakeWordFrame(const FrameContext &context)
{
    auto *frame = new KindFrame(FileKind::Word, "Word", context);
    AddPosition(*frame, {35, 34});
    AddSize(*frame, {33, 32, context.ForHost(1, 4)});
    return frame;
}

KindFrame *MakeCdFrame(const FrameContext &context)
{
    auto *frame = new KindFrame(FileKind::CdPlay, "CD Music", context);
    FrameField *field = MakeShortField(*frame, 38);
    frame->AddRow("Track number", field);
    frame->Bind(
        &NumberRecord::File, [field](const QString &file) { field->setText(ParameterOf(file)); },
        [field] { return field->text() + ".cdp"; });
    AppearanceEvents *events = context.Events;
    QObject::connect(field, &QLineEdit::textChanged, events, [events](const QString &text) {
        if (const int track = ToInt16(NumericValue(text)).value_or(0))
            emit events->TrackChanged(track);
    });
    AddVolume(*frame, 0);
    return frame;
}

DatabaseFrame::DatabaseFrame(const FrameContext &context)
    : KindFrame(FileKind::Database, "Database", context)
{
    AddPosition(*this, {18, 17});
    AddSize(*this, {16, 15, context.ForHost(3, 2)});
    FrameField *source = AddField(*this, 14, "Table or SQL");
    BindText(*this, &TextPageRecord::DbSource, source);
    AppearanceEvents *events = context.Events;
    connect(source, &TextField::FocusLost, events,
            [=] { emit events->RecordSourceEdited(source->text()); });
    if (context.Host == AppearanceHost::Wizard)
        AddTableList(source);
}

void DatabaseFrame::SetTableNames(const QStringList &names)
{
    Q_ASSERT(m_tables);
    m_tables->clear();
    m_tables->addItems(names);
}

void DatabaseFrame::AddTableList(QLineEdit *source)
{
    m_tables = MakeNamed<QListWidget>("ListD");
    AddRow(QString(), m_tables);
    // The field then has the focus, so that the table is read as soon as the user moves on.
    const auto choose = [source](const QListWidgetItem *table) {
        source->setText(table->text());
        source->setFocus();
    };
    connect(m_tables, &QListWidget::itemClicked, this, choose);
    connect(m_tables, &QListWidget::itemActivated, this, choose);
}

} // namespace vantrell
