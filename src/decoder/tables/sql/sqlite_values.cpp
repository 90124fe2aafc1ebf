#include "decoder/tables/sql/sqlite_values.h"

#include "decoder/byte_reader.h"
#include "decoder/tables/sql/conversions.h"
#include "decoder/tables/sql/expression.h"
#include "decoder/tables/sql/functions.h"

#include <sqlite3.h>

#include <algorithm>

namespace vantrell::decoder {

namespace {

// Keeps every moment positive, because blobs sort as unsigned bytes.
constexpr qint64 MomentBias = qint64(1) << 62;

// SQLite has the same five setters for parameters and for results.
template <auto SetNull, auto SetInteger, auto SetReal, auto SetText, auto SetBlob,
          typename... Target>
auto Store(const Value &value, Target... target)
{
    if (const auto *truth = std::get_if<bool>(&value))
        return SetInteger(target..., *truth ? -1 : 0);
    if (const auto *number = std::get_if<double>(&value))
        return SetReal(target..., *number);
    if (const auto *text = std::get_if<QString>(&value))
        return SetText(target..., text->utf16(), int(text->size() * 2), SQLITE_TRANSIENT);
    if (const auto *moment = std::get_if<Moment>(&value)) {
        const qint64 bytes = qToBigEndian(moment->Milliseconds + MomentBias);
        return SetBlob(target..., &bytes, sizeof bytes, SQLITE_TRANSIENT);
    }
    return SetNull(target...);
}

// No exception may pass through SQLite.
template <typename Work>
void Guarded(sqlite3_context *context, Work work)
{
    try {
        work();
    } catch (const Refusal &refusal) {
        sqlite3_result_error(context, refusal.what(), -1);
    }
}

void CallFunction(sqlite3_context *context, int count, sqlite3_value **values)
{
    Guarded(context, [=] {
        Record arguments(count);
        std::transform(values, values + count, arguments.begin(), FromSqlite);
        const auto *function = static_cast<const SqlFunction *>(sqlite3_user_data(context));
        Store<sqlite3_result_null, sqlite3_result_int, sqlite3_result_double, sqlite3_result_text16,
              sqlite3_result_blob>(function->Call(arguments), context);
    });
}

// SQLite's own sum takes texts for zero, and its rounding errors grow until they show.
struct Total
{
    double Sum;
    double Lost;
    qint64 Count;
};

Total *TotalOf(sqlite3_context *context)
{
    return static_cast<Total *>(sqlite3_aggregate_context(context, sizeof(Total)));
}

void AddToTotal(sqlite3_context *context, int, sqlite3_value **values)
{
    Guarded(context, [=] {
        const Value value = FromSqlite(values[0]);
        Total *total = TotalOf(context);
        if (!total || IsNull(value))
            return;
        const long double sum =
            static_cast<long double>(total->Sum) + total->Lost + ToNumber(value);
        *total = {double(sum), double(sum - double(sum)), total->Count + 1};
    });
}

template <bool IsAverage>
void FinishTotal(sqlite3_context *context)
{
    if (const Total *total = TotalOf(context); total && total->Count > 0)
        sqlite3_result_double(context, IsAverage ? total->Sum / double(total->Count) : total->Sum);
}

int Collate(void *, int sizeA, const void *a, int sizeB, const void *b)
{
    return CompareTexts({static_cast<const QChar *>(a), sizeA / 2},
                        {static_cast<const QChar *>(b), sizeB / 2});
}

} // namespace

Value FromSqlite(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return sqlite3_value_int(value) != 0;
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    case SQLITE_TEXT: {
        const auto *text = static_cast<const QChar *>(sqlite3_value_text16(value));
        return QString(text, sqlite3_value_bytes16(value) / 2);
    }
    case SQLITE_BLOB: {
        const auto *bytes = static_cast<const char *>(sqlite3_value_blob(value));
        return Moment{BigEndianAt<qint64>({bytes, sqlite3_value_bytes(value)}) - MomentBias};
    }
    default:
        return {};
    }
}

bool Bind(sqlite3_stmt *statement, const Record &values)
{
    sqlite3_clear_bindings(statement);
    const int count = std::min(int(values.size()), sqlite3_bind_parameter_count(statement));
    for (int i = 0; i < count; ++i) {
        if (Store<sqlite3_bind_null, sqlite3_bind_int, sqlite3_bind_double, sqlite3_bind_text16,
                  sqlite3_bind_blob>(values[i], statement, i + 1)
            != SQLITE_OK)
            return false;
    }
    return true;
}

void AddLanguage(sqlite3 *connection)
{
    const auto nameOf = [](const char *name) { return (FunctionPrefix + QString(name)).toUtf8(); };
    for (const SqlFunction &function : SqlFunctions()) {
        sqlite3_create_function(connection, nameOf(function.Name), -1, SQLITE_UTF16,
                                const_cast<SqlFunction *>(&function), CallFunction, nullptr,
                                nullptr);
    }
    sqlite3_create_function(connection, nameOf("sum"), 1, SQLITE_UTF16, nullptr, nullptr,
                            AddToTotal, FinishTotal<false>);
    sqlite3_create_function(connection, nameOf("avg"), 1, SQLITE_UTF16, nullptr, nullptr,
                            AddToTotal, FinishTotal<true>);
    sqlite3_create_collation(connection, TextCollation, SQLITE_UTF16_ALIGNED, nullptr, Collate);
}

} // namespace vantrell::decoder
