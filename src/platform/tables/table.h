#pragma once

#include <QByteArray>
#include <QStringList>

namespace vantrell {

/// A table or the result of a query, as it is shown. Each row has a cell for every column.
struct Table
{
    struct Column
    {
        QString Name;
        bool IsNumeric = false;
    };

    QList<Column> Columns;
    QList<QStringList> Rows;
};

/// Reads the decoder's answer, which a hostile file may have forged. Throws Failure.
Table ParseTableAnswer(const QByteArray &answer);

} // namespace vantrell
