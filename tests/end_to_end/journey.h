#pragma once

#include "core/project_format.h"
#include "end_to_end/user.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vantrell {

/// The steps that several journeys take. Their project starts as show.shw in the home folder.
class Journey : public testing::Test
{
protected:
    // Colours that no window uses.
    static constexpr QColor Red{0xF1, 0x03, 0x07};
    static constexpr QColor Blue{0x05, 0x0B, 0xE9};
    static constexpr QSize PictureSize{64, 48};

    // On the screen, for as long as the windows stand where they first appear.
    static constexpr QPoint OnMainTitleBar{300, 10};
    static constexpr QPoint OnCanvasTitleBar{850, 10};
    // From the top right corner of a window's inside.
    static constexpr QPoint CloseBox{-10, -11};

    static constexpr QLatin1StringView Untitled{"Tarnwick Vantrell 98"};
    static constexpr QLatin1StringView Designing{"Show.shw - Tarnwick Vantrell 98 [design]"};
    static constexpr QLatin1StringView Running{"Show.shw - Tarnwick Vantrell 98 [run]"};
    static constexpr QLatin1StringView PlayerTitle{"Tarnwick Vantrell 98"};
    static constexpr QLatin1StringView CanvasTitle{"Design canvas"};

    QString ProjectPath() const { return m_user.Home().Path("show.shw"); }
    static NumberTable TableIn(const QString &path);
    QString WritePicture(const QString &name, QColor color) const;
    static NumberTable OnePicture(const QString &path, const QRect &pixels);
    void WriteShow(const NumberTable &table, QSize canvas = VirtualDesktop::UsualScreen) const;

    void StartEmpty();
    void StartAndOpen();
    void ChooseFile(const QString &dialogTitle, const QString &name);
    /// Moves the open project's files into an existing folder, from the main window.
    void BundleInto(const QString &folder);
    /// From the main window, with nothing left to save.
    void Exit();

    User m_user;
};

} // namespace vantrell
