#include "workspace/canvas_settings.h"

#include "core/number_text.h"
#include "core/settings_file.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/windows.h"

#include <algorithm>

namespace vantrell {

namespace {

constexpr QLatin1StringView Section("SIZE");

// No window can be larger or lie further out.
constexpr double Farthest = ToTwips(16383);

} // namespace

QRect ReadCanvasRectangle(const QString &settingsFile)
{
    const auto read = [&](const QString &key) {
        const double twips = NumericValue(GetIniString(Section, key, settingsFile));
        return qRound(std::clamp(twips, -Farthest, Farthest));
    };
    if (read("velto_Width") == 0)
        return ScreenRectangle();
    return BroughtOntoScreen(
        {read("velto_Left"), read("velto_Top"), read("velto_Width"), read("velto_Height")});
}

void WriteCanvasRectangle(const QRect &rectangle, const QString &settingsFile)
{
    const auto write = [&](const QString &key, int twips) {
        PutIniString(Section, key, QString::number(twips), settingsFile);
    };
    write("velto_Top", rectangle.top());
    write("velto_Left", rectangle.left());
    write("velto_Width", rectangle.width());
    write("velto_Height", rectangle.height());
}

} // namespace vantrell
