#pragma once

#include "decoder/tables/value.h"

#include <functional>

namespace vantrell::decoder {

/// A table of a database, not read yet.
struct CatalogEntry
{
    QString Name;
    std::function<RecordSet()> Read; ///< throws Refusal
};

using Catalog = std::vector<CatalogEntry>;

/// The tables of the database at a path, in the format that the connect string names.
/// Throws Refusal.
Catalog OpenDatabase(const QString &path, const QString &connect);

/// Letter case does not matter, nor a sheet's closing "$" or a table file's ending. Null when
/// there is no such table.
const CatalogEntry *FindTable(const Catalog &catalog, const QString &name);

/// Like FindTable(). Throws Refusal when there is no such table.
const CatalogEntry &RequireTable(const Catalog &catalog, const QString &name);

} // namespace vantrell::decoder
