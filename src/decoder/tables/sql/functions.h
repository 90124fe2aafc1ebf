#pragma once

#include "decoder/tables/value.h"

#include <span>

namespace vantrell::decoder {

/// A function or an operator of the query language.
struct SqlFunction
{
    enum NullRule { NullGivesNull, TakesNull };

    const char *Name; ///< in lower case; with a leading blank when only the translation may call it
    size_t FewestArguments;
    size_t MostArguments;
    Value (*Body)(const Record &arguments);
    NullRule Nulls = NullGivesNull;

    /// Throws Refusal.
    Value Call(const Record &arguments) const;
};

std::span<const SqlFunction> SqlFunctions();

} // namespace vantrell::decoder
