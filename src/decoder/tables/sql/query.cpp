#include "decoder/tables/sql/query.h"

#include "base/owned.h"
#include "decoder/refusal.h"
#include "decoder/tables/sql/expression.h"
#include "decoder/tables/sql/sqlite_values.h"
#include "decoder/tables/sql/translation.h"

#include <sqlite3.h>

namespace vantrell::decoder {

namespace {

// A join whose condition was forgotten ends here, rather than at the end of the memory.
constexpr size_t MostCells = 5'000'000;
constexpr int LongestText = 64 * 1024 * 1024;

// The translation writes nothing else. This holds even if it could be tricked.
int AllowOnlyReading(void *, int action, const char *table, const char *function, const char *,
                     const char *)
{
    if (action == SQLITE_FUNCTION) {
        const QString name = function;
        const bool isKnown =
            name.startsWith(FunctionPrefix) || name == "count" || name == "min" || name == "max";
        return isKnown ? SQLITE_OK : SQLITE_DENY;
    }
    const bool readsUserData =
        action == SQLITE_READ && !QByteArrayView(table).startsWith("sqlite_");
    return action == SQLITE_SELECT || readsUserData ? SQLITE_OK : SQLITE_DENY;
}

// The second column called Name is Name2.
QStringList UniqueNames(const QStringList &names)
{
    QStringList unique;
    for (const QString &name : names) {
        QString candidate = name;
        for (int number = 2; unique.contains(candidate, Qt::CaseInsensitive); ++number)
            candidate = name + QString::number(number);
        unique.append(candidate);
    }
    return unique;
}

QString ColumnsSql(const RecordSet &table)
{
    QStringList columns = UniqueNames(table.Columns);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        // Declared so, a column of numbers can be joined to one of digits.
        const char *type = IsNumericColumn(table, i) ? " REAL" : "";
        columns[i] = Quoted(columns[i]) + type + " COLLATE " + TextCollation;
    }
    return columns.join(", ");
}

class MemoryDatabase
{
public:
    MemoryDatabase()
    {
        sqlite3 *connection = nullptr;
        const int result = sqlite3_open16(u":memory:", &connection);
        m_connection.reset(connection);
        Check(result == SQLITE_OK);
        sqlite3_limit(connection, SQLITE_LIMIT_ATTACHED, 0);
        sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, LongestText);
        AddLanguage(connection);
        Execute("PRAGMA temp_store = MEMORY");
        Execute("BEGIN");
    }

    void Load(const QString &name, const RecordSet &table)
    {
        if (table.Columns.isEmpty())
            throw Refusal("The query names a sheet that is empty.");
        Execute("CREATE TABLE " + name + " (" + ColumnsSql(table) + ')');
        const QString places = QStringList(table.Columns.size(), "?").join(", ");
        const Statement insert = Prepare("INSERT INTO " + name + " VALUES (" + places + ')');
        for (const Record &record : table.Records) {
            Check(Bind(insert.get(), record));
            Step(insert);
            sqlite3_reset(insert.get());
        }
    }

    RecordSet Select(const Translation &query)
    {
        sqlite3_set_authorizer(m_connection.get(), AllowOnlyReading, nullptr);
        const Statement select = Prepare(query.Sql);
        Check(Bind(select.get(), query.Constants));

        RecordSet result;
        const int width = sqlite3_column_count(select.get());
        for (int i = 0; i < width; ++i)
            result.Columns.append(QString::fromUtf8(sqlite3_column_name(select.get(), i)));
        while (Step(select)) {
            if (result.Records.size() * width > MostCells)
                throw Refusal("The result of the query is too large to show.");
            Record &record = result.Records.emplace_back(width);
            for (int i = 0; i < width; ++i)
                record[i] = FromSqlite(sqlite3_column_value(select.get(), i));
        }
        return result;
    }

private:
    using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

    void Check(bool succeeded) const
    {
        if (!succeeded)
            throw Refusal(QString::fromUtf8(sqlite3_errmsg(m_connection.get())));
    }

    Statement Prepare(const QString &sql) const
    {
        sqlite3_stmt *statement = nullptr;
        Check(sqlite3_prepare_v2(m_connection.get(), sql.toUtf8(), -1, &statement, nullptr)
              == SQLITE_OK);
        return Statement(statement);
    }

    /// Answers whether there is a record to read.
    bool Step(const Statement &statement) const
    {
        const int result = sqlite3_step(statement.get());
        Check(result == SQLITE_ROW || result == SQLITE_DONE);
        return result == SQLITE_ROW;
    }

    void Execute(const QString &sql) const { Step(Prepare(sql)); }

    Owned<sqlite3, sqlite3_close> m_connection;
};

// SQLite gives every table a row number under three names, which no user's table has.
void RefuseHiddenColumns(const QStringList &named, const QStringList &present)
{
    for (const QString hidden : {"rowid", "_rowid_", "oid"}) {
        if (named.contains(hidden, Qt::CaseInsensitive)
            && !present.contains(hidden, Qt::CaseInsensitive)) {
            throw Refusal("no such column: " + hidden);
        }
    }
}

} // namespace

RecordSet RunQuery(const Catalog &catalog, const QString &statement)
{
    const Translation query = Translate(statement);
    MemoryDatabase database;
    QStringList columns;
    for (qsizetype i = 0; i < query.Tables.size(); ++i) {
        const RecordSet table = RequireTable(catalog, query.Tables[i]).Read();
        columns += table.Columns;
        database.Load(LoadedName(i), table);
    }
    RefuseHiddenColumns(query.Columns, columns);
    return database.Select(query);
}

} // namespace vantrell::decoder
