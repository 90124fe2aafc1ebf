#include "platform/richtext/rtf_destinations.h"

#include "platform/richtext/rtf_words.h"

namespace vantrell {

namespace {

// Lists need no entry: each item brings its bullet or number along as ordinary text.
constexpr RtfWord<RtfDestination> Destinations[] = {
    {"fonttbl", RtfDestination::FontTable}, {"colortbl", RtfDestination::ColorTable},
    {"pict", RtfDestination::Picture},      {"nonshppict", RtfDestination::PictureSubstitute},
    {"sp", RtfDestination::ShapeProperty},  {"shppict", RtfDestination::Text},
    {"shpinst", RtfDestination::Text},
};

// What has no place in the running text, and is not always marked as optional.
constexpr std::string_view SkippedGroups[] = {
    "annotation", "filetbl", "fldinst", "footer",  "footerf", "footerl", "footerr",
    "footnote",   "header",  "headerf", "headerl", "headerr", "info",    "listoverridetable",
    "listtable",  "objdata", "pn",      "pntxta",  "pntxtb",  "revtbl",  "shprslt",
    "stylesheet",
};

} // namespace

RtfDestination DestinationOf(std::string_view word, bool isOptional)
{
    if (const auto destination = MeaningOf(word, Destinations))
        return *destination;
    return isOptional || IsAmong(word, SkippedGroups) ? RtfDestination::Skipped
                                                      : RtfDestination::Text;
}

} // namespace vantrell
