#pragma once

#include "platform/desktop/failure.h"
#include "platform/tables/database.h"
#include "support/bytes.h"
#include "support/printers.h"
#include "support/scratch_folder.h"
#include "support/table_fixtures.h"

#include <gmock/gmock.h>

#include <string>

namespace vantrell {

/// The headings and then each row on a line, with "|" between cells; or "failed: " and the reason.
inline std::string Shown(const Database &database, const QString &source)
{
    try {
        const Table table = ReadTable(database, source);
        QStringList headings;
        for (const Table::Column &column : table.Columns)
            headings.append(column.Name);
        QString text = headings.join('|');
        for (const QStringList &row : table.Rows)
            text += '\n' + row.join('|');
        return text.toStdString();
    } catch (const Failure &failure) {
        return std::string("failed: ") + failure.what();
    }
}

/// Matches what Shown() answers for a failure whose reason has these words.
inline auto FailsWith(const std::string &words)
{
    return testing::AllOf(testing::StartsWith("failed: "), testing::HasSubstr(words));
}

} // namespace vantrell
