#include "decoder/tables/table_job.h"

#include "decoder/refusal.h"
#include "decoder/tables/catalog.h"
#include "decoder/wire/table_wire.h"

#include <QDataStream>
#include <QIODevice>

namespace vantrell::decoder {

namespace {

RecordSet NamesIn(const Catalog &catalog)
{
    RecordSet names{{"Name"}};
    for (const CatalogEntry &entry : catalog)
        names.Records.push_back({entry.Name});
    return names;
}

RecordSet ReadSource(const Catalog &catalog, const QString &source)
{
    const QString text = source.trimmed();
    if (text.isEmpty())
        return {};
    const bool isBracketed = text.startsWith('[') && text.endsWith(']');
    for (const QString &name : {source, isBracketed ? text.mid(1).chopped(1) : text}) {
        if (const CatalogEntry *entry = FindTable(catalog, name))
            return entry->Read();
    }
    throw Refusal("No such table: " + text);
}

QByteArray Answer(const RecordSet &table)
{
    QByteArray answer;
    QDataStream stream(&answer, QIODevice::WriteOnly);
    stream.setByteOrder(wire::TableByteOrder);

    const auto width = quint16(table.Columns.size());
    stream << width;
    for (size_t column = 0; column < width; ++column)
        stream << table.Columns[qsizetype(column)] << IsNumericColumn(table, column);
    for (const Record &record : table.Records) {
        for (size_t column = 0; column < width; ++column)
            stream << (column < record.size() ? ToText(record[column]) : QString());
    }
    return answer;
}

} // namespace

QByteArray RunTableJob(const QStringList &arguments, const QByteArray &input)
{
    const Catalog catalog = OpenDatabase(arguments.value(1), arguments.value(2));
    if (arguments.value(0) == wire::ListRequest)
        return Answer(NamesIn(catalog));
    return Answer(ReadSource(catalog, QString::fromUtf8(input)));
}

} // namespace vantrell::decoder
