#pragma once

#include "decoder/tables/value.h"

namespace vantrell::decoder {

/// A user's query in SQLite's language.
struct Translation
{
    QString Sql;
    Record Constants;    ///< the values of ?1, ?2...
    QStringList Tables;  ///< as the user named them; the SQL calls them LoadedName(index)
    QStringList Columns; ///< every column that the user named
};

QString LoadedName(qsizetype index);

/// Parses the whole of one SELECT statement, and passes nothing on unread. Throws Refusal.
Translation Translate(const QString &statement);

} // namespace vantrell::decoder
