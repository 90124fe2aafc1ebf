#pragma once

#include "core/number_table.h"

namespace vantrell {

/// All there is to one number, apart from any table: its record and that of its text page.
struct NumberSettings
{
    NumberRecord Number;
    TextPageRecord TextPage;

    bool operator==(const NumberSettings &) const = default;
};

} // namespace vantrell
