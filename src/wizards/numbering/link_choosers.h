#pragma once

#include <QSize>
#include <QStringList>

#include <functional>
#include <optional>
#include <stop_token>

// Step 1 of the Numbering Wizard. A chooser asks what to link and starts its preview. It answers
// nothing when the user gives up, and throws Failure for what belongs in the error box.

namespace vantrell {

class PreviewPane;
class Project;

/// What a chooser hands to step 2.
struct Link
{
    QString File;              ///< a path or a pseudo file name
    std::optional<QSize> Size; ///< in twips, where the link brings its own
    QString DbConnect;
    QStringList Tables;
};

/// What a chooser works with. Once the token is stopped, the rest may be gone.
struct Choice
{
    Project &OpenProject;
    PreviewPane &Preview;
    QString &Folder; ///< where the file dialog opens: that of the file chosen last
    std::stop_token Stop;

    std::optional<QString> AskFile(const QString &filter) const;
    std::optional<double> AskValue(const QString &question, const QString &proposal = {}) const;
};

using LinkChooser = std::function<std::optional<Link>(const Choice &)>;

struct DatabaseFormat
{
    const char *Filter;
    bool IsFolder; ///< the tables are the files beside the chosen one
};

std::optional<Link> ChooseText(const Choice &choice);
std::optional<Link> ChooseWord(const Choice &choice);
std::optional<Link> ChooseHypertext(const Choice &choice);
std::optional<Link> ChooseClipboardText(const Choice &choice);
LinkChooser DatabaseChooser(DatabaseFormat format, const QString &connect);

LinkChooser MovieChooser(const QString &filter);
LinkChooser ImageChooser(const QString &filter);
std::optional<Link> ChooseClipboardPicture(const Choice &choice);
LinkChooser SoundChooser(const QString &filter);
std::optional<Link> ChooseCdTrack(const Choice &choice);

std::optional<Link> ChooseDelay(const Choice &choice);
std::optional<Link> ChooseBackColor(const Choice &choice);
std::optional<Link> ChooseHide(const Choice &choice);
std::optional<Link> ChooseCommand(const Choice &choice);
/// For the boxes, about which step 1 has nothing to ask.
LinkChooser BoxChooser(const QString &file);

} // namespace vantrell
