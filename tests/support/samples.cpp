#include "support/samples.h"

#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"

namespace vantrell {

QList<Sample> SamplesIn(const QString &folder)
{
    const QString collection = SourcePath("../shared/samples/");
    const auto index = FindFile(collection + "index.tsv");
    if (!index)
        return {};

    QList<Sample> samples;
    for (const QString &row : ReadTextFile(*index).split(CrLf)) {
        const QStringList columns = row.split('\t');
        if (row.startsWith(WithSeparator(folder)))
            samples.append({collection + columns.first(), columns.last()});
    }
    return samples;
}

QString SourcePath(const QString &name)
{
    return SOURCE_FOLDER "/" + name;
}

} // namespace vantrell
