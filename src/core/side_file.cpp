#include "core/side_file.h"

#include "core/number_text.h"
#include "core/pseudo_files.h"
#include "platform/desktop/color_number.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"

namespace vantrell {

QString SideFileOf(const QString &richTextFile)
{
    return ParameterOf(richTextFile) + ".log";
}

std::optional<QColor> ReadRtfBackColor(const QString &richTextFile)
{
    const auto sideFile = FindFile(SideFileOf(richTextFile));
    if (!sideFile)
        return QColor(Qt::white);
    QString text;
    SkipOnFailure([&] { text = ReadTextFile(*sideFile); });
    // A number never reads past a CR, so this is the first line's.
    return text.isEmpty() ? std::nullopt : ColorFromNumber(NumericValue(text));
}

} // namespace vantrell
