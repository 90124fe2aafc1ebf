#pragma once

#include "decoder/tables/catalog.h"

namespace vantrell::decoder {

/// The tables of an Access file, without the system's own. Throws Refusal.
Catalog OpenAccess(const QString &path);

} // namespace vantrell::decoder
