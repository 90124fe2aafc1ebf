#pragma once

#include <QStringList>

namespace vantrell {

/// A number's kind is never stored: the last three characters of its File give it.
enum class FileKind {
    Text = 1,
    Video,
    Image,
    Database,
    Music,
    TimeDelay,
    BackColor,
    WaitClick,
    Information,
    Question,
    Hypertext,
    Word,
    Hide,
    Command,
    CdPlay,
    Unknown,
};

/// The kinds that draw on the same pool of show pages.
enum class PageFamily { None, Text, Image, Video };

/// A row of the table of kinds.
struct KindInfo
{
    FileKind Kind;
    QLatin1StringView Name;
    PageFamily Family;
    QLatin1StringView Icon; ///< the name of its drawing
    QLatin1StringView Extensions;
};

/// The last three characters in lower case; the whole of a shorter name.
QString ExtensionOf(const QString &fileName);

const KindInfo &KindInfoOf(const QString &fileName);
FileKind FileKindOf(const QString &fileName);
PageFamily PageFamilyOf(const QString &fileName);

/// The extensions that select a kind, in lower case.
QStringList ExtensionsOf(FileKind kind);

/// Whether the kind stands for a file on disk rather than carrying a parameter.
bool LinksFile(FileKind kind);

/// Whether the kind's Width and Height are the size at which it is shown.
bool HasRectangle(FileKind kind);

} // namespace vantrell
