#pragma once

#include <QDataStream>
#include <QLatin1StringView>

// The job's arguments are the request, the database's path and its connect string. The record
// source comes on the standard input, in UTF-8.
//
// The answer is a QDataStream: the number of columns, each column's name and whether it holds
// numbers, and then the texts of the cells, row after row, up to the end.

namespace vantrell::wire {

inline constexpr QLatin1StringView TableJob("table");

/// Answers one column with the names of the database's tables.
inline constexpr QLatin1StringView ListRequest("list");

/// Answers the table or query that the record source names.
inline constexpr QLatin1StringView ReadRequest("read");

/// Spares both ends the swapping of every character.
inline constexpr QDataStream::ByteOrder TableByteOrder = QDataStream::LittleEndian;

} // namespace vantrell::wire
