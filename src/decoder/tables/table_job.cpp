#include "decoder/tables/table_job.h"

#include "decoder/tables/catalog.h"
#include "decoder/tables/sql/query.h"
#include "decoder/wire/table_wire.h"

#include <QDataStream>
#include <QIODevice>
#include <QRegularExpression>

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
    if (const CatalogEntry *entry = FindTable(catalog, source))
        return entry->Read();
    if (text.contains(
            QRegularExpression(R"(^select\b)", QRegularExpression::CaseInsensitiveOption)))
        return RunQuery(catalog, text);
    const bool isBracketed = text.startsWith('[') && text.endsWith(']');
    return RequireTable(catalog, isBracketed ? text.sliced(1).chopped(1) : text).Read();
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
