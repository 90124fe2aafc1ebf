#pragma once

#include "core/file_kind.h"

#include <QRect>
#include <QString>

#include <vector>

namespace vantrell {

inline constexpr int MaxNumbers = 500;
inline constexpr int MaxPages = 500;

/// One numbered item of a show. Every integer fits 16 bits; positions and sizes are twips.
struct NumberRecord
{
    QString File; ///< a path or a pseudo file name; its ending gives the kind
    int Top = 0;
    int Left = 0;
    int Height = 0;
    int Width = 0;
    int Page = 0; ///< the show page within the kind's family; 0 is none
    int Effect = 0;
    int Speed = 0;
    int Volume = 0;
    int PlayMode = 0;
    QString RunLink;    ///< the number list to run on a click, after music or after a delay
    QString EndRunLink; ///< the number list to run when a video ends

    FileKind Kind() const { return FileKindOf(File); }
    QPoint Position() const { return {Left, Top}; }
    QRect Rectangle() const { return {Left, Top, Width, Height}; }

    /// Values beyond 16 bits are stored as the nearest that fit.
    void SetPosition(QPoint position);
    void SetRectangle(const QRect &rectangle);

    bool operator==(const NumberRecord &) const = default;
};

/// What a video's PlayMode means. For music anything but 0 is continuous.
enum VideoPlayMode { PlayOnce = 0, DisappearAfterPlay = 1, PlayContinuously = 2 };

/// The settings of a text show page, shared by all numbers on that page.
struct TextPageRecord
{
    bool Italic = false;
    bool Bold = false;
    bool Strikethru = false;
    bool Underline = false;
    QString FontName;
    int FontSize = 0;
    double ForeColor = 0;
    int MessageIcon = 0;
    QString QuestionText;
    QString DbSource;
    QString DbConnect;
    QString CommandText;

    bool operator==(const TextPageRecord &) const = default;
};

/// The contents of a show. A deleted number keeps its place, so that number lists stay true.
struct NumberTable
{
    int NumberCount = 0;
    /// Element n is number n; element 0 is never a number.
    std::vector<NumberRecord> Numbers = std::vector<NumberRecord>(MaxNumbers + 1);
    /// Element 0 serves the numbers that have no page.
    std::vector<TextPageRecord> TextPages = std::vector<TextPageRecord>(MaxPages + 1);
    int TextPageCount = 0;
    int ImagePageCount = 0;
    int VideoPageCount = 0;
    QString StartupMacro = "Run 1-\r\n";

    bool HasNumber(int number) const { return number >= 1 && number <= NumberCount; }

    TextPageRecord &TextPageOf(int number) { return TextPages[Numbers[number].Page]; }
    const TextPageRecord &TextPageOf(int number) const { return TextPages[Numbers[number].Page]; }

    /// The counter of a family other than PageFamily::None.
    int &PageCount(PageFamily family);
    int PageCount(PageFamily family) const;

    /// Removes the last number; any other is only marked as deleted.
    void DeleteNumber(int number);

    bool operator==(const NumberTable &) const = default;
};

} // namespace vantrell
