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

/// A record of a worksheet or a workbook: its type, its size and its data.
QByteArray SheetRecord(int type, const QByteArray &data = {});

/// An Excel 97 workbook whose globals hold `settings` and whose one sheet, "Data", `cells`.
QByteArray Workbook(const QByteArray &settings, const QByteArray &cells);

/// A Paradox table of version 5 with the fields A, B... of these types and sizes, two bytes to a
/// field. It has one record to a block, and its chain runs from the last block to the first.
QByteArray ParadoxTable(const QByteArray &typesAndSizes, const QByteArrayList &records);

} // namespace vantrell
