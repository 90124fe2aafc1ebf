#include "core/text_functions.h"

#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"

#include <algorithm>

namespace vantrell {

QString FileTitleOf(const QString &path)
{
    const QString name = FileNameOf(path).toLower();
    return name.left(1).toUpper() + name.mid(1);
}

void ReplaceAll(QString &text, const QString &find, const QString &replacement)
{
    qsizetype match = text.indexOf(find, 0, Qt::CaseInsensitive);
    if (find.isEmpty() || match < 0)
        return;

    // The replacement's end is searched again. It is shorter than the match, so it can be
    // written over the match's own end, and the whole text is passed only once.
    const qsizetype overlap = std::clamp<qsizetype>(replacement.size() - 1, 0, find.size() - 1);
    QString done;
    qsizetype rest = 0;
    for (; match >= 0; match = text.indexOf(find, rest, Qt::CaseInsensitive)) {
        done += QStringView(text).sliced(rest, match - rest);
        done += QStringView(replacement).chopped(overlap);
        rest = match + find.size() - overlap;
        std::copy(replacement.end() - overlap, replacement.end(), text.begin() + rest);
    }
    text = done + text.sliced(rest);
}

QString WithoutLineBreaks(QString text)
{
    return text.remove('\r').remove('\n');
}

QString OnOneLine(const QString &text)
{
    return WithLf(text).replace('\n', ' ');
}

} // namespace vantrell
