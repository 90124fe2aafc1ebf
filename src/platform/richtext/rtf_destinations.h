#pragma once

#include <string_view>

namespace vantrell {

/// What the rest of a group is for.
enum class RtfDestination {
    Text,
    Skipped,
    FontTable,
    ColorTable,
    Picture,
    PictureSubstitute, ///< the picture before it once more, in an older format
    ShapeProperty,     ///< a value that is not shown, unless it is a picture
};

/// The destination that a control word opens. After the symbol \* a word is optional: a reader
/// that does not know it skips its group.
RtfDestination DestinationOf(std::string_view word, bool isOptional);

} // namespace vantrell
