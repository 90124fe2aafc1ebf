#include "wizards/appearance/appearance_page.h"

#include "platform/desktop/controls.h"
#include "platform/pictures/effects/effect_names.h"
#include "wizards/appearance/back_color_frame.h"
#include "wizards/appearance/media_frames.h"
#include "wizards/appearance/special_frames.h"
#include "wizards/appearance/text_frame.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>

namespace vantrell {

namespace {

QListWidget *MakeEffectList(AppearanceHost host, AppearanceEvents *events, QWidget *page)
{
    auto *list = MakeNamed<QListWidget>("List1", page);
    list->hide();
    for (int effect = 0; effect < EffectCount; ++effect) {
        // One name has a doubled blank, which only the wizard shows.
        QString name = EffectName(effect);
        if (host == AppearanceHost::Sheet)
            name.replace("  ", " ");
        list->addItem(QString::number(effect) + "  " + name);
    }
    list->setFixedWidth(list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width()
                        + 2 * list->frameWidth());
    QObject::connect(list, &QListWidget::currentRowChanged, events,
                     &AppearanceEvents::EffectChosen);
    // A click on the chosen row counts too: it draws the random effect anew.
    QObject::connect(list, &QListWidget::clicked, events,
                     [events](const QModelIndex &row) { emit events->EffectChosen(row.row()); });
    return list;
}

} // namespace

AppearancePage::AppearancePage(AppearanceHost host)
{
    const FrameContext context{host, &m_events, MakeEffectList(host, &m_events, this)};
    m_textFrame = new TextFrame(context);
    m_databaseFrame = new DatabaseFrame(context);
    const std::initializer_list<KindFrame *> inOrderOfKind{
        m_textFrame,
        MakeMovieFrame(context),
        MakeImageFrame(context),
        m_databaseFrame,
        MakeMusicFrame(context),
        MakeDelayFrame(context),
        new BackColorFrame(context),
        MakeWaitClickFrame(context),
        MakeInformationFrame(context),
        MakeQuestionFrame(context),
        MakeHypertextFrame(context),
        MakeWordFrame(context),
        MakeHideFrame(context),
        MakeCommandFrame(context),
        MakeCdFrame(context),
        MakeUnknownFrame(context),
    };
    for (KindFrame *frame : inOrderOfKind)
        addWidget(frame);
}

void AppearancePage::Load(const NumberSettings &settings)
{
    const QSignalBlocker silence(m_events);
    setCurrentIndex(int(settings.Number.Kind()) - 1);
    m_textFrame->Reset();
    ShownFrame().Load(settings);
}

void AppearancePage::Paste(const NumberSettings &copied)
{
    const QSignalBlocker silence(m_events);
    if (ShownFrame().Kind() != FileKind::WaitClick)
        ShownFrame().Load(copied);
}

void AppearancePage::ShowPath(const NumberSettings &settings)
{
    const QSignalBlocker silence(m_events);
    ShownFrame().LoadPath(settings);
}

std::optional<Failure> AppearancePage::Store(NumberSettings &settings) const
{
    return ShownFrame().Store(settings);
}

void AppearancePage::SetCaption(const QString &caption)
{
    QString title = caption;
    ShownFrame().setTitle(title.replace('&', "&&").replace(QRegularExpression("[\r\n]+"), " "));
}

RichTextBox &AppearancePage::TextEditor() const
{
    return m_textFrame->Editor();
}

void AppearancePage::SetTableNames(const QStringList &names)
{
    m_databaseFrame->SetTableNames(names);
}

KindFrame &AppearancePage::ShownFrame() const
{
    return *static_cast<KindFrame *>(currentWidget());
}

} // namespace vantrell
