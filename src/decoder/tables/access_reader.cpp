#include "decoder/tables/access_reader.h"

#include "base/owned.h"
#include "decoder/byte_reader.h"

#include <QFile>

// It must come before mdbtools.h, which would include it as C.
#include <glib.h>

#include <mdbtools.h>

#include <cmath>
#include <memory>

namespace vantrell::decoder {

namespace {

constexpr size_t LongestMemo = 1024 * 1024;

template <typename T>
std::vector<T *> ItemsOf(const GPtrArray *array)
{
    if (!array)
        throw DamagedFile();
    std::vector<T *> items;
    for (guint i = 0; i < array->len; ++i)
        items.push_back(static_cast<T *>(g_ptr_array_index(array, i)));
    return items;
}

QString TakeText(char *text)
{
    const Owned<char, g_free> owner(text);
    return QString::fromUtf8(text);
}

// Before 1899 the days count backwards, but the time of day still counts forwards.
Value MomentOf(double number)
{
    const double days = std::trunc(number);
    return MomentAfter(days + std::abs(number - days));
}

Value ValueOf(MdbHandle *file, const MdbColumn &column)
{
    // A logical value has no bytes: the library puts "is false" in place of their number.
    if (column.col_type == MDB_BOOL)
        return column.cur_value_len == 0;
    if (column.cur_value_len == 0)
        return {};
    const int start = column.cur_value_start;
    const QByteArrayView bytes = Slice({file->pg_buf, MDB_PGSIZE}, start, column.cur_value_len);
    switch (column.col_type) {
    case MDB_BYTE:
        return double(ByteAt(bytes, 0));
    case MDB_INT:
        return double(LittleEndianAt<qint16>(bytes));
    case MDB_LONGINT:
        return double(LittleEndianAt<qint32>(bytes));
    case MDB_MONEY:
        return double(LittleEndianAt<qint64>(bytes)) / 10000;
    case MDB_FLOAT:
        // Widened as it is, 0.1 would show as 0.100000001490116.
        return QString::number(LittleEndianAt<float>(bytes), 'g', 7).toDouble();
    case MDB_DOUBLE:
        return LittleEndianAt<double>(bytes);
    case MDB_NUMERIC:
        return TakeText(mdb_numeric_to_string(file, start, column.col_scale, column.col_prec))
            .toDouble();
    case MDB_DATETIME:
        return MomentOf(LittleEndianAt<double>(bytes));
    case MDB_TEXT:
    case MDB_MEMO:
    case MDB_REPID:
        return TextOrNull(TakeText(
            mdb_col_to_string(file, file->pg_buf, start, column.col_type, int(bytes.size()))));
    default:
        return BinaryPlaceholder();
    }
}

// The library passes over the pages that a damaged file lacks, and reports success.
bool HasAllPages(MdbTableDef &table)
{
    MdbHandle *file = table.entry->mdb;
    for (gint32 page = 0;;) {
        const gint32 next = mdb_map_find_next(file, table.usage_map, table.map_sz, page);
        if (next <= page)
            return next == 0;
        if (mdb_read_pg(file, next) != file->fmt->pg_size || file->pg_buf[0] != MDB_PAGE_DATA)
            return false;
        page = next;
    }
}

RecordSet ReadTable(MdbCatalogEntry *entry)
{
    const Owned<MdbTableDef, mdb_free_tabledef> definition(mdb_read_table(entry));
    if (!definition)
        throw DamagedFile();
    const auto columns = ItemsOf<const MdbColumn>(mdb_read_columns(definition.get()));

    RecordSet table;
    for (const MdbColumn *column : columns)
        table.Columns.append(QString::fromUtf8(column->name));
    mdb_rewind_table(definition.get());
    while (mdb_fetch_row(definition.get())) {
        Record &record = table.Records.emplace_back();
        for (const MdbColumn *column : columns)
            record.push_back(ValueOf(entry->mdb, *column));
    }
    // The count alone proves nothing, because sound files have it wrong too.
    if (table.Records.size() < definition->num_rows && !HasAllPages(*definition))
        throw DamagedFile();
    return table;
}

// The library pays no heed to a password, but it leaves the header unscrambled after opening.
// Without a password, its place holds four bytes of padding over and over.
bool HasPassword(const MdbHandle &justOpened)
{
    const QByteArrayView place = Slice({justOpened.pg_buf, MDB_PGSIZE}, 0x42, 20);
    return !place.startsWith(place.sliced(4));
}

} // namespace

Catalog OpenAccess(const QString &path)
{
    MdbHandle *handle = mdb_open(QFile::encodeName(path), MDB_NOFLAGS);
    if (!handle)
        throw DamagedFile();
    const std::shared_ptr<MdbHandle> file(handle, mdb_close);
    const bool hasPassword = HasPassword(*file);
    const auto entries = ItemsOf<MdbCatalogEntry>(mdb_read_catalog(handle, MDB_TABLE));
    // Even a new database has the system's tables.
    if (entries.empty())
        throw DamagedFile();
    if (hasPassword)
        throw EncryptedDatabase();
    mdb_set_bind_size(handle, LongestMemo);

    Catalog catalog;
    for (MdbCatalogEntry *entry : entries) {
        if (mdb_is_user_table(entry))
            catalog.push_back({QString::fromUtf8(entry->object_name),
                               [file, entry] { return ReadTable(entry); }});
    }
    return catalog;
}

} // namespace vantrell::decoder
