#include "decoder/tables/catalog.h"

#include "decoder/refusal.h"
#include "decoder/tables/access_reader.h"
#include "decoder/tables/dbase_reader.h"
#include "decoder/tables/excel_workbook.h"
#include "decoder/tables/lotus_reader.h"
#include "decoder/tables/paradox_reader.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <memory>

namespace vantrell::decoder {

namespace {

QByteArray Contents(const QFileInfo &info)
{
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        throw Refusal(file.errorString() + ": " + file.fileName());
    return file.readAll();
}

// Qt lists a link to a pipe or a device among the files, and reading one would wait or not end.
QFileInfoList FilesIn(const QDir &folder, const QStringList &patterns = {})
{
    QFileInfoList files = folder.entryInfoList(patterns, QDir::Files);
    files.removeIf([](const QFileInfo &file) { return !file.isFile(); });
    return files;
}

// Empty when the table has no such file beside it.
QByteArray CompanionOf(const QFileInfo &table, const QString &ending)
{
    const QString name = table.completeBaseName() + '.' + ending;
    for (const QFileInfo &file : FilesIn(table.dir())) {
        if (file.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return Contents(file);
    }
    return {};
}

RecordSet ReadDbaseFile(const QFileInfo &file)
{
    const QByteArray table = Contents(file);
    return ReadDbase(table, CompanionOf(file, DbaseMemoEnding(table)));
}

RecordSet ReadParadoxFile(const QFileInfo &file)
{
    return ReadParadox(Contents(file), CompanionOf(file, "mb"));
}

RecordSet ReadLotusFile(const QFileInfo &file)
{
    return ReadLotus(Contents(file));
}

Catalog OpenWorkbook(const QFileInfo &file)
{
    const auto book = std::make_shared<ExcelWorkbook>(Contents(file), file.completeBaseName());
    Catalog catalog;
    for (qsizetype i = 0; i < book->SheetNames().size(); ++i)
        catalog.push_back({book->SheetNames()[i], [book, i] { return book->ReadSheet(i); }});
    return catalog;
}

Catalog OpenFolder(const QString &path, const QStringList &patterns,
                   RecordSet (*read)(const QFileInfo &))
{
    const QDir folder(path);
    if (!folder.exists() || !folder.isReadable())
        throw Refusal("Cannot read the database folder " + path);
    Catalog catalog;
    for (const QFileInfo &file : FilesIn(folder, patterns))
        catalog.push_back({file.completeBaseName(), [read, file] { return read(file); }});
    return catalog;
}

} // namespace

Catalog OpenDatabase(const QString &path, const QString &connect)
{
    // Only Lotus needs the version that follows the format: the other files tell their own.
    const QString type = connect.section(';', 0, 0).simplified().toLower();
    const QString format = type.section(' ', 0, 0);
    if (format.isEmpty())
        return OpenAccess(path);
    if (format == "excel")
        return OpenWorkbook(QFileInfo(path));
    if (format == "dbase" || format == "foxpro")
        return OpenFolder(path, {"*.dbf"}, ReadDbaseFile);
    if (format == "paradox")
        return OpenFolder(path, {"*.db", "*.pdx"}, ReadParadoxFile);
    if (format == "lotus")
        return OpenFolder(path, {"*." + type.section(' ', 1)}, ReadLotusFile);
    throw Refusal(
        QString("Databases of the type \"%1\" cannot be read.").arg(connect.section(';', 0, 0)));
}

const CatalogEntry *FindTable(const Catalog &catalog, const QString &name)
{
    const QRegularExpression decoration(R"((\$|[.#](dbf|db|pdx|wk[134]))$)",
                                        QRegularExpression::CaseInsensitiveOption);
    for (const QString &spelling : {name, QString(name).remove(decoration)}) {
        for (const auto sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
            for (const CatalogEntry &entry : catalog) {
                if (entry.Name.compare(spelling, sensitivity) == 0)
                    return &entry;
            }
        }
    }
    return nullptr;
}

const CatalogEntry &RequireTable(const Catalog &catalog, const QString &name)
{
    if (const CatalogEntry *entry = FindTable(catalog, name))
        return *entry;
    throw Refusal(QString("The database has no table \"%1\".").arg(name));
}

} // namespace vantrell::decoder
