#pragma once

#include <QByteArray>
#include <QList>

namespace vantrell {

struct DbaseColumn
{
    QByteArray Name;
    char Type = 'C'; ///< C for text, N number, D date (19980131), L logical, M memo
    int Size = 20;
};

/// The bytes of a dBASE III table, whose cells are given as they are stored. Written to
/// "people.dbf", it is the table "people" of the database {folder, "dBASE III;"}.
QByteArray DbaseTable(const QList<DbaseColumn> &columns, const QList<QByteArrayList> &rows);

} // namespace vantrell
