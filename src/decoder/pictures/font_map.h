#pragma once

#include <QString>

namespace vantrell::decoder {

/// Writes the list of fonts that GraphicsMagick sets a metafile's text in, and answers its folder.
/// The list that the library brings along names files that are no longer installed.
QString WriteFontMap();

} // namespace vantrell::decoder
