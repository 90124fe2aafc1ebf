#include "platform/tables/table.h"

#include "decoder/wire/table_wire.h"
#include "platform/desktop/failure.h"

#include <QDataStream>

namespace vantrell {

namespace {

template <typename T>
T Take(QDataStream &stream)
{
    T value{};
    stream >> value;
    if (stream.status() != QDataStream::Ok)
        throw Failure("The database is damaged.");
    return value;
}

} // namespace

Table ParseTableAnswer(const QByteArray &answer)
{
    QDataStream stream(answer);
    stream.setByteOrder(wire::TableByteOrder);

    Table table;
    const auto width = Take<quint16>(stream);
    for (int column = 0; column < width; ++column)
        table.Columns.append({Take<QString>(stream), Take<bool>(stream)});
    while (width > 0 && !stream.atEnd()) {
        for (QString &cell : table.Rows.emplaceBack(width))
            cell = Take<QString>(stream);
    }
    return table;
}

} // namespace vantrell
