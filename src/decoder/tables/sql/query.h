#pragma once

#include "decoder/tables/catalog.h"

namespace vantrell::decoder {

/// Runs a SELECT statement in memory, on those tables of the catalog that it names.
/// Throws Refusal.
RecordSet RunQuery(const Catalog &catalog, const QString &statement);

} // namespace vantrell::decoder
