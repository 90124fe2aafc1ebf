#pragma once

#include "platform/desktop/failure.h"
#include "wizards/appearance/appearance_events.h"
#include "wizards/number_settings.h"

#include <QStackedWidget>

#include <optional>

namespace vantrell {

class DatabaseFrame;
class KindFrame;
class RichTextBox;
class TextFrame;

/// The settings of one number, on the frame of its kind. The page knows no number table: its host
/// loads it from records and stores it into records.
class AppearancePage : public QStackedWidget
{
    Q_OBJECT

public:
    explicit AppearancePage(AppearanceHost host);

    const AppearanceEvents *Events() const { return &m_events; }

    /// Brings up the frame of the number's kind and fills all of it. The text editor is left empty,
    /// in the number's style.
    void Load(const NumberSettings &settings);
    /// Fills the shown frame with what was stored from it for another number. The editor keeps its
    /// text, and a Wait Click number takes nothing.
    void Paste(const NumberSettings &copied);
    /// Shows another path of the number shown, which must be of the shown frame's kind. Only the
    /// fields made from the path take it; the others and the editors keep what they hold.
    void ShowPath(const NumberSettings &settings);
    /// Writes every field that the shown frame stands for, and no other. What the user has not
    /// edited is written exactly as it was loaded or pasted, even where a control cannot show it.
    /// A field that cannot be converted is passed over, and the first such failure is answered.
    std::optional<Failure> Store(NumberSettings &settings) const;

    /// Captions the shown frame, with the text taken literally.
    void SetCaption(const QString &caption);
    /// The editor of a Text number, whose text the host reads and saves.
    RichTextBox &TextEditor() const;
    /// Fills the list of tables that the wizard's Database frame has.
    void SetTableNames(const QStringList &names);

private:
    KindFrame &ShownFrame() const;

    AppearanceEvents m_events;
    TextFrame *m_textFrame;
    DatabaseFrame *m_databaseFrame;
};

} // namespace vantrell
