#include "platform/tables/database.h"

#include "decoder/wire/table_wire.h"
#include "platform/desktop/decoder_process.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/paths.h"

#include <QFileInfo>

namespace vantrell {

namespace {

QString PathOf(const Database &database)
{
    auto path = FindFile(database.Name);
    if (!path)
        path = FindFolder(database.Name);
    if (!path)
        throw Failure("Database not found: " + database.Name);
    return QFileInfo(*path).absoluteFilePath();
}

Table Ask(const QString &request, const Database &database, const QString &source,
          const std::stop_token &stop)
{
    const QStringList arguments{wire::TableJob, request, PathOf(database), database.Connect};
    return ParseTableAnswer(RunDecoder(arguments, source.toUtf8(), stop));
}

} // namespace

QStringList ListTables(const Database &database, const std::stop_token &stop)
{
    const Table list = Ask(wire::ListRequest, database, {}, stop);
    QStringList names;
    for (const QStringList &row : list.Rows)
        names.append(row.first());
    return names;
}

Table ReadTable(const Database &database, const QString &source, const std::stop_token &stop)
{
    return Ask(wire::ReadRequest, database, source, stop);
}

} // namespace vantrell
