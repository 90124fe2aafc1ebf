#include "editing/bundling/bundle_list.h"

#include "core/project.h"
#include "core/pseudo_files.h"
#include "core/side_file.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/file_transfer.h"
#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"
#include "player/hypertext/hypertext_file.h"

#include <QDir>

#include <algorithm>

namespace vantrell {

namespace {

BundleRow RowFor(const QString &path, const std::optional<QString> &found)
{
    if (!found)
        return {.Path = path};
    const QString source = QDir::current().absoluteFilePath(*found);
    return {.Path = QDir::isRelativePath(*found) ? source : path, .Source = source};
}

bool IsSecondMention(const BundleRow &row, const BundleRow &earlier)
{
    if (row.Path == earlier.Path)
        return true;
    return FileNameOf(row.Path).compare(FileNameOf(earlier.Path), Qt::CaseInsensitive) == 0
           && IsSameFile(row.Source, earlier.Source);
}

BundleRow &Mention(std::vector<BundleRow> &rows, const BundleRow &row)
{
    const auto earlier = std::ranges::find_if(
        rows, [&row](const BundleRow &other) { return IsSecondMention(row, other); });
    return earlier != rows.end() ? *earlier : rows.emplace_back(row);
}

QString BackPictureOf(const QString &hypertextFile)
{
    QString picture;
    SkipOnFailure([&] {
        QString text = ReadTextFile(hypertextFile);
        picture = ParseHypertextHeader(text).BackPicture;
    });
    return picture;
}

void MentionCompanion(std::vector<BundleRow> &rows, const BundleRow &linked, FileKind kind)
{
    if (kind == FileKind::Word) {
        const QString sideFile = SideFileOf(linked.Path);
        if (const auto found = FindFile(sideFile))
            Mention(rows, RowFor(sideFile, found));
    } else if (kind == FileKind::Hypertext) {
        const QString picture = BackPictureOf(linked.Source);
        if (!picture.trimmed().isEmpty())
            Mention(rows, RowFor(picture, FindFile(picture)));
    }
}

} // namespace

std::vector<BundleRow> ListBundle(const Project &project)
{
    std::vector<BundleRow> rows;
    if (!project.Path().isEmpty())
        Mention(rows, RowFor(project.Path(), FindFile(project.Path()))).IsProjectFile = true;

    const NumberTable &table = project.Table();
    for (int number = 1; number <= table.NumberCount; ++number) {
        const QString &file = table.Numbers[number].File;
        if (const auto path = LinkedPathOf(file)) {
            const BundleRow linked = RowFor(*path, FindLinkedPath(file));
            Mention(rows, linked).Numbers.push_back(number);
            MentionCompanion(rows, linked, FileKindOf(file));
        }
    }
    return rows;
}

} // namespace vantrell
