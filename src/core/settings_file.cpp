#include "core/settings_file.h"

#include "platform/desktop/failure.h"
#include "platform/desktop/files.h"

#include <QDir>
#include <QStringList>

namespace vantrell {

namespace {

constexpr qsizetype LongestValue = 254;

QStringList ReadLines(const QString &iniFile)
{
    QString text;
    SkipOnFailure([&] { text = ReadTextFile(iniFile).trimmed(); });
    return text.isEmpty() ? QStringList() : text.split(CrLf);
}

bool Names(const QString &text, const QString &name)
{
    return text.trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

// The line of the key. A missing section is appended, and a missing key gets an empty line.
qsizetype LineFor(QStringList &lines, const QString &section, const QString &key)
{
    const QString heading = '[' + section + ']';
    qsizetype line = 0;
    while (line < lines.size() && !Names(lines[line], heading))
        ++line;
    if (line == lines.size())
        lines.append(heading);
    for (++line; line < lines.size() && !lines[line].trimmed().startsWith('['); ++line) {
        if (Names(lines[line].section('=', 0, 0), key))
            return line;
    }
    lines.insert(line, QString());
    return line;
}

} // namespace

QString GetIniString(const QString &section, const QString &key, const QString &iniFile)
{
    QStringList lines = ReadLines(iniFile);
    const qsizetype line = LineFor(lines, section, key);
    return lines[line].section('=', 1).trimmed().left(LongestValue);
}

void PutIniString(const QString &section, const QString &key, const QString &value,
                  const QString &iniFile)
{
    QStringList lines = ReadLines(iniFile);
    const qsizetype line = LineFor(lines, section, key);
    lines[line] = key + '=' + value;
    // A user's own settings folder may not have been made yet.
    QDir().mkpath(QFileInfo(iniFile).path());
    SkipOnFailure([&] { WriteTextFile(iniFile, lines.join(CrLf) + CrLf); });
}

} // namespace vantrell
