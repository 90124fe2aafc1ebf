#pragma once

#include "platform/tables/table.h"

#include <QStringList>

#include <stop_token>

// Databases are read in the decoder program while events run. No file is written or locked.

namespace vantrell {

struct Database
{
    /// The file of an Access or Excel database; the folder of dBASE, FoxPro, Paradox or Lotus.
    QString Name;

    /// Says the format, such as "dBASE III;" or "Excel 97;". Empty for Access.
    QString Connect;
};

/// The names of the tables, without the system's own. Throws Failure.
QStringList ListTables(const Database &database, const std::stop_token &stop = {});

/// The table that the source names, or the result of its SELECT statement. An empty source gives
/// an empty table. Throws Failure.
Table ReadTable(const Database &database, const QString &source, const std::stop_token &stop = {});

} // namespace vantrell
