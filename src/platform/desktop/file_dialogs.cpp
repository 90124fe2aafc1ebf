#include "platform/desktop/file_dialogs.h"

#include "platform/desktop/file_types.h"
#include "platform/desktop/waiting.h"

#include <QFileDialog>
#include <QHeaderView>

namespace vantrell {

namespace {

// Qt's own column widths cut every size and date short.
void FitColumns(QHeaderView &columns)
{
    constexpr int NameColumn = 0;
    constexpr int TypeColumn = 2;
    columns.setStretchLastSection(false);
    columns.setSectionResizeMode(QHeaderView::ResizeToContents);
    columns.setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    columns.hideSection(TypeColumn);
}

// The dialog stores its columns for every Qt program, so they are put back as they were.
int RunWithFittedColumns(QFileDialog &dialog)
{
    auto *columns = dialog.findChild<QHeaderView *>();
    const QByteArray stored = columns->saveState();
    FitColumns(*columns);
    const int result = RunModal(dialog);
    columns->restoreState(stored);
    return result;
}

std::optional<QString> AskFile(QFileDialog &dialog, FileTypesByName &types, const QString &filter,
                               const QString &lastPath)
{
    // The desktops' own dialogs match patterns by letter case.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    types.Serve(dialog);
    dialog.setNameFilters(NameFiltersOf(filter));
    const QFileInfo last(lastPath);
    dialog.setDirectory(lastPath.isEmpty() ? QDir::currentPath() : last.absolutePath());
    dialog.selectFile(last.fileName());
    if (RunWithFittedColumns(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFiles().value(0);
}

} // namespace

std::optional<QString> AskFileToOpen(const QString &filter, const QString &lastPath,
                                     const QString &title)
{
    FileTypesByName types;
    QFileDialog dialog(nullptr, title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return AskFile(dialog, types, filter, lastPath);
}

std::optional<QString> AskFileToSave(const QString &filter, const QString &ending,
                                     const QString &lastPath, const QString &title)
{
    FileTypesByName types;
    QFileDialog dialog(nullptr, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Left to the dialog, so that its overwrite question is about the name that gets written.
    dialog.setDefaultSuffix(ending);
    return AskFile(dialog, types, filter, lastPath);
}

QStringList PatternsOf(const QString &list)
{
    QStringList patterns;
    for (const QString &part : list.split(';')) {
        const QString pattern = part.trimmed();
        if (!pattern.isEmpty())
            patterns.append(pattern == "*.*" ? "*" : pattern);
    }
    return patterns;
}

QStringList NameFiltersOf(const QString &filter)
{
    const QStringList parts = filter.split('|');
    QStringList nameFilters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QStringList patterns = PatternsOf(parts.value(i + 1, parts[i]));
        if (!patterns.isEmpty())
            nameFilters.append(parts[i].trimmed() + " (" + patterns.join(' ') + ')');
    }
    return nameFilters;
}

} // namespace vantrell
