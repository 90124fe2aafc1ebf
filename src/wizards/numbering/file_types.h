#pragma once

#include "wizards/numbering/link_choosers.h"

// The types of file that the Numbering Wizard's menus offer, and the filters of their dialogs.

namespace vantrell {

struct FileType
{
    const char *Caption;
    const char *Filter = "";
    bool Hidden = false;
};

inline constexpr FileType MovieTypes[] = {
    {"MS AVI (AVI)", "MS Avi|*.avi"},
    {"Quick Time (MOV) OLE", "Quick Time |*.mov"},
    {"MPEG (MPG) OLE", "Mpeg |*.mpg"},
    {"VideoCD (DAT) OLE", "VideoCD |*.dat", true},
    {"-"},
    {"Intel DVI (AVS)", "Intel DVI |*.avs"},
    {"Autodesk (FLC)", "AutoDesk |*.flc"},
    {"Autodesk (FLI)", "AutoDesk |*.fli"},
    {"Gold Disk AW (AWA)", "Gold Disk AW |*.AWA"},
    {"Gold Disk AW (AWM)", "Gold Disk AW |*.AWM"},
    {"Microsoft (MMM)", "Microsoft |*.mmm"},
};

inline constexpr FileType ImageTypes[] = {
    {"Windows OS/2 (BMP)", "Windows OS/2 |*.BMP"},
    {"JPG (JPG JFF JFT)", "JPG |*.JPG;*.JFF;*.JFT"},
    {"Graphics I F (GIF)", "Graphics I F |*.GIF", true},
    {"PC Paintbrush (PCX)", "PC Paintbrush |*.PCX"},
    {"Tagged I F (TIF)", "Tagged I F |*.TIF"},
    {"Win Metafile (WMF)", "Win Metafile |*.WMF"},
    {"Cusor (CUR)", "Cusor |*.CUR"},
    {"Icon (ICO)", "Icon |*.ICO"},
    {"CALS (CAL)", "CALS |*.CAL"},
    {"GEM Image (IMG)", "GEM Image |*.IMG"},
    {"LEAD (CMP)", "LEAD |*.CMP"},
    {"IBM IOCA (ICA)", "IBM IOCA |*.ICA"},
    {"Mac Image (PCT)", "Mac Picture |*.PCT"},
    {"Mac Paint (MAC)", "Mac Paint |*.MAC"},
    {"MS Paint (MSP)", "MS Paint |*.MSP"},
    {"Photo CD (PCD)", "Photo CD |*.PCD"},
    {"Ps Raster (EPS)", "Ps Raster |*.EPS"},
    {"SUN Raster (RAS)", "SUN Raster |*.RAS"},
    {"Targa (TGA)", "Targa |*.TGA"},
    {"WinFax (FXS)", "WinFax |*.FXS"},
    {"Wordperfect (WPG)", "Wordperfect |*.WPG"},
    {"Art Files (ART)", "Art Files |*.ART", true},
    {"Matrox (MTX)", "Matrox |*.MTX", true},
    {"MS RLE (RLE)", "MS RLE |*.RLE", true},
    {"Gif (GIF)", "Gif |*.GIF"},
};

inline constexpr QLatin1StringView SingleImageFilters(
    "Windows & OS/2|*.bmp|Windows Metafile|*.wmf|JPG|*.jpg;*.jff;*.jtf|CALS|*.cal|GEM Image|*.img|"
    "IBM IOCA|*.ica|LEAD|*.cmp|Macintosh PICTURE|*.pct|MacPaint|*.mac|Microsoft Paint|*.msp|"
    "Photo CD|*.pcd|PCX|*.pcx|PostScript Raster|*.eps|SUN Raster|*.ras|TGA|*.tga|TIF|*.tif|"
    "Winfax|*.fxs|WordPerfect|*.wpg");

inline constexpr DatabaseFormat Access{"Jet database file|*.Mdb", false};
inline constexpr DatabaseFormat Btrieve{"Btrieve database|*.Ddf", false};
inline constexpr DatabaseFormat Excel{"Excel database file|*.Xls", false};
inline constexpr DatabaseFormat Dbase{"Database file|*.Dbf", true};
inline constexpr DatabaseFormat FoxPro{"FoxPro file|*.Dbf", true};
inline constexpr DatabaseFormat Lotus1{"Lotus file|*.Wk1", true};
inline constexpr DatabaseFormat Lotus3{"Lotus file|*.Wk3", true};
inline constexpr DatabaseFormat Lotus4{"Lotus file|*.Wk4", true};
inline constexpr DatabaseFormat Paradox{"Paradox file|*.PDX;*.DB", true};

} // namespace vantrell
