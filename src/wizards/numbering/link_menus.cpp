#include "wizards/numbering/link_menus.h"

#include "platform/desktop/controls.h"
#include "platform/desktop/menus.h"
#include "wizards/media_filter.h"
#include "wizards/numbering/file_types.h"

#include <QMenuBar>

#include <span>

namespace vantrell {

namespace {

struct LinkRows
{
    std::function<void(const LinkChooser &)> Choose;

    MenuRow Item(const QString &name, const QString &caption, const LinkChooser &chooser) const
    {
        return {name, caption, std::bind_front(Choose, chooser)};
    }

    std::vector<MenuRow> ByType(const QString &name, int index, std::span<const FileType> types,
                                LinkChooser (*chooserFor)(const QString &filter)) const
    {
        std::vector<MenuRow> rows;
        for (const FileType &type : types) {
            rows.push_back(Item(IndexedName(name, index++), type.Caption, chooserFor(type.Filter)));
            rows.back().Hidden = type.Hidden;
        }
        return rows;
    }

    std::vector<MenuRow> Databases() const
    {
        return {
            Item("mA", "Access (MDB)", DatabaseChooser(Access, "")),
            Hidden(Item("Mb2", "Btrieve (DDF)", DatabaseChooser(Btrieve, "btrieve"))),
            Submenu("mD", "dBASE (DBF)",
                    {Item("mD1", "III", DatabaseChooser(Dbase, "dBASE III;")),
                     Item("mD2", "IV", DatabaseChooser(Dbase, "dBASE IV;")),
                     Item("mD3", "5.0", DatabaseChooser(Dbase, "dBASE 5.0;"))}),
            Submenu("mE", "Excel (XLS)",
                    {Item("mE1", "3.0", DatabaseChooser(Excel, "Excel 3.0;")),
                     Item("mE2", "4.0", DatabaseChooser(Excel, "Excel 4.0;")),
                     Item("mE3", "5.0 95", DatabaseChooser(Excel, "Excel 5.0;")),
                     Item("mE4", "97", DatabaseChooser(Excel, "Excel 97;"))}),
            Submenu("mF", "FoxPro (DBF)",
                    {Item("mF1", "2.0", DatabaseChooser(FoxPro, "FoxPro 2.0;")),
                     Item("mF2", "2.5", DatabaseChooser(FoxPro, "FoxPro 2.5;")),
                     Item("mF3", "2.6", DatabaseChooser(FoxPro, "FoxPro 2.6;")),
                     Hidden(Item("mF4", "3.0", DatabaseChooser(FoxPro, "FoxPro 3.0;")))}),
            Hidden(Submenu("mL", "Lotus (WK134)",
                           {Item("mL1", "Wk 1", DatabaseChooser(Lotus1, "Lotus WK1;")),
                            Item("mL2", "Wk 3", DatabaseChooser(Lotus3, "Lotus WK3;")),
                            Item("mL3", "Wk 4", DatabaseChooser(Lotus4, "Lotus WK4;"))})),
            Submenu("mP", "Paradox (PDX)",
                    {Item("mP1", "3.x", DatabaseChooser(Paradox, "Paradox 3.x;")),
                     Item("mP2", "4.x", DatabaseChooser(Paradox, "Paradox 4.x;")),
                     Item("mP3", "5.x", DatabaseChooser(Paradox, "Paradox 5.x;"))}),
        };
    }

    std::vector<MenuRow> Text() const
    {
        return {
            Item("ntext1", "Text (TXT)", ChooseText),
            Item("mtext12", "Word (RTF)", ChooseWord),
            Separator("dasi13"),
            Item("mtext11", "Hypertext (HPT)", ChooseHypertext),
            Submenu("mtext2", "Data Base Read", Databases()),
            Separator("dasi1"),
            Item("ntext2", "From Clipboard", ChooseClipboardText),
        };
    }

    std::vector<MenuRow> Movie() const
    {
        return {
            Item("avi2", "Movie", MovieChooser(QString("All |%1").arg(MoviePatterns))),
            Submenu("avi3", "By type", ByType("avi1", 1, MovieTypes, MovieChooser)),
        };
    }

    std::vector<MenuRow> Image() const
    {
        const QString filter = QString("All image|%1|%2").arg(ImagePatterns, SingleImageFilters);
        return {
            Item("Pic_All", "Image", ImageChooser(filter)),
            Submenu("dasi72", "By type", ByType("Pic_sp", 0, ImageTypes, ImageChooser)),
            Separator("dasi2"),
            Item("pic3", "From Clipboard", ChooseClipboardPicture),
        };
    }

    std::vector<MenuRow> Music() const
    {
        return {
            Item("music1", "MIDI (MID)", SoundChooser("Mid Music file|*.Mid")),
            Item("music3", "MIDI (RMI)", SoundChooser("Rmi music file|*.Rmi")),
            Item("music2", "Waveform (WAV)", SoundChooser("Wav music file|*.Wav")),
            Separator("dasi11"),
            Item("music4", "CD Play", ChooseCdTrack),
        };
    }

    std::vector<MenuRow> Special() const
    {
        return {
            Item("addd1", "Delay time", ChooseDelay),
            Item("addd2", "Background color", ChooseBackColor),
            Item("addd3", "Hide", ChooseHide),
            Item("addd_macro", "Command", ChooseCommand),
            Separator("dasi3"),
            Item("addd4", "Waiting box", BoxChooser("1.cac")),
            Item("addd5", "Information box", BoxChooser(" .msg")),
            Item("addd6", "Question box", BoxChooser(" .qus")),
        };
    }
};

} // namespace

QMenuBar *MakeLinkMenus(const std::function<void(const LinkChooser &)> &choose)
{
    const LinkRows rows{choose};
    auto *menus = new QMenuBar;
    AddMenuRows(*menus, {
                            Submenu("mtext", "&Text", rows.Text()),
                            Submenu("avi", "Mo&vie", rows.Movie()),
                            Submenu("Pic", "&Image", rows.Image()),
                            Submenu("music", "&Music", rows.Music()),
                            Submenu("addd", "Sp&ecial", rows.Special()),
                        });
    return menus;
}

} // namespace vantrell
