#pragma once

#include "decoder/tables/value.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

// Each of our types has one of SQLite's to itself, so that a value keeps its type through any
// query: a logical is an integer, a number a real, and a moment a blob that sorts by time.

namespace vantrell::decoder {

Value FromSqlite(sqlite3_value *value);

/// Binds ?1, ?2..., and null to the parameters that are left over. Answers whether it could.
bool Bind(sqlite3_stmt *statement, const Record &values);

/// Teaches SQLite our functions, our totals and our order of texts.
void AddLanguage(sqlite3 *connection);

} // namespace vantrell::decoder
