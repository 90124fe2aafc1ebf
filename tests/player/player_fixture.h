#pragma once

#include "core/project.h"
#include "platform/desktop/printer.h"
#include "player/player.h"
#include "support/controls.h"
#include "support/modal_answers.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QDir>
#include <QSet>

namespace vantrell {

using Numbers = std::vector<int>;

/// A player with an empty project. Points are twips of the player window.
class PlayerFixture : public testing::Test
{
protected:
    static constexpr QRect Place{600, 900, 3000, 1500};
    static constexpr QPoint Inside{2100, 1650};
    /// A point on the first word of a text that is shown at Place.
    static constexpr QPoint FirstWord{660, 960};
    static constexpr QColor ClearedGrey{0xC0, 0xC0, 0xC0};

    /// Longer than any test may take, so only a stop or a switch ends it.
    static constexpr const char *EndlessDelay = "9999.wai";
    /// A number that shows nothing.
    static constexpr const char *Marker = "0.wai";

    PlayerFixture();
    ~PlayerFixture() override;

    NumberTable &Table() { return m_project.Table(); }
    NumberRecord &Number(int number) { return Table().Numbers[number]; }
    TextPageRecord &PageOf(int number) { return Table().TextPageOf(number); }

    /// Adds a number at Place, without a transition, on the show page of its own number.
    NumberRecord &Add(const QString &file, const QString &runLink = {});

    /// These write a file, and answer the File of a number that shows it.
    QString Picture(QColor color);
    QString Text(const QByteArray &text);
    QString Hypertext(const QString &body, const QString &backPicture = {});
    QString Word(const QString &name);
    QString Clip(int lengthMs);
    QString Wave(int lengthMs);
    void AddTable();

    /// Moves all that was added into a project file, and starts an empty project.
    QString SaveAs(const QString &name);

    /// Runs a script, whose lines end with LF, as a new show.
    void Run(const QString &script = "Run 1-");

    /// Does something once, from inside whatever wait is on when the condition first holds.
    void When(const std::function<bool()> &condition, const std::function<void()> &action);
    void WhenReached(int number, const std::function<void()> &action);
    int TimesReached(int number) const;
    [[nodiscard]] bool Reaches(int number, int times = 1);

    template <typename Widget = QWidget>
    Widget &Element(const QString &name)
    {
        return Find<Widget>(m_player.Window(), name);
    }

    /// The names of the visible elements, from the back to the front.
    QString Shown();
    QColor ColorAt(QPoint point);

    /// Like a user's, these return before what they set off has run.
    void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void Hover(QPoint point);

    /// Answers the pointer that was seen on the way.
    Qt::CursorShape Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::RightButton);
    Qt::CursorShape PointerAt(QPoint point);

    void ExpectInformation(const char *text);

    QString m_startFolder = QDir::currentPath();
    ScratchFolder m_folder;
    std::optional<ModalAnswers> m_answers{std::in_place};
    Project m_project;
    MacroValues m_values{};
    Printer m_printer{m_folder.Path("printed.pdf")};
    Player m_player{m_project, m_values, m_printer};

    /// The numbers that the show came to, and the places on the stack at which it did.
    Numbers m_reached;
    QSet<const void *> m_stackDepths;

private:
    QString NewFile(const QString &extension, const QByteArray &bytes);

    int m_fileCount = 0;
};

} // namespace vantrell
