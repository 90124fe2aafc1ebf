#include "decoder/pictures/font_map.h"

#include "decoder/pictures/temporary_file.h"

#include <QFileInfo>

namespace vantrell::decoder {

namespace {

struct Family
{
    const char *Name;
    const char *Upright; ///< what the PostScript name of the plain face ends in
    const char *Slanted;
    const char *File;
};

constexpr Family Families[] = {
    {"Helvetica", "", "Oblique", "NimbusSans"},
    {"Times", "Roman", "Italic", "NimbusRoman"},
    {"Courier", "", "Oblique", "NimbusMonoPS"},
};

QString Entry(const QString &family, const QString &face, const QString &file)
{
    return QString(R"(<type name="%1" family="%2" weight="%3" style="%4" stretch="normal" )"
                   R"(format="type1" glyphs="/usr/share/fonts/type1/urw-base35/%5.t1" />)"
                   "\n")
        .arg(face.isEmpty() ? family : family + '-' + face, family,
             file.contains("Bold") ? "700" : "400", file.contains("Italic") ? "italic" : "normal",
             file);
}

} // namespace

QString WriteFontMap()
{
    QString entries;
    for (const auto &[name, upright, slanted, file] : Families) {
        entries += Entry(name, upright, file + QString("-Regular"));
        entries += Entry(name, slanted, file + QString("-Italic"));
        entries += Entry(name, "Bold", file + QString("-Bold"));
        entries += Entry(name, QString("Bold") + slanted, file + QString("-BoldItalic"));
    }
    entries += Entry("Symbol", "", "StandardSymbolsPS");
    const QString map = "<?xml version=\"1.0\"?>\n<typemap>\n" + entries + "</typemap>\n";
    return QFileInfo(WriteTemporaryFile("type.mgk", map.toUtf8())).path();
}

} // namespace vantrell::decoder
