#include "player/number_checks.h"

#include "core/file_search.h"
#include "core/project.h"
#include "core/pseudo_files.h"
#include "platform/desktop/message_box.h"

namespace vantrell {

namespace {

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

} // namespace

void FindMissingFiles(const ShowContext &context)
{
    NumberTable &table = context.OpenProject.Table();
    for (int number = 1; !context.IsOver() && number <= table.NumberCount; ++number) {
        const QString file = table.Numbers[number].File;
        const auto missing = MissingPathOf(file);
        const QString found = missing ? context.Search().SearchMissingFile(*missing) : QString();
        if (!found.isEmpty())
            table.Numbers[number].File = Relinked(file, found);
    }
}

void WarnIfMissing(int number, const NumberRecord &record, const std::stop_token &stop)
{
    if (const auto path = MissingPathOf(record.File)) {
        ShowMessage("Can't Run, can't find the file.\r\nPlease input correct file path.\r\n"
                        + QString::number(number) + "th : " + *path,
                    MessageStyle::Exclamation, "Problem occurred !", stop);
    }
}

bool CheckShowPage(int number, const NumberRecord &record, const std::stop_token &stop)
{
    if (record.Page != 0 || !NeedsShowPage(record))
        return true;
    ShowMessage(QString::number(number) + "th " + record.File
                    + "\r\n0 page cannot be show.\r\nPlease, change it at file editing.",
                MessageStyle::Exclamation, "Information", stop);
    return false;
}

} // namespace vantrell
