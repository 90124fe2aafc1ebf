#pragma once

#include "end_to_end/monkey/dice.h"
#include "end_to_end/monkey/hands.h"

class QFileDialog;

namespace vantrell {

class Project;

/// Makes up gestures for whatever windows are open, and prints each on a line.
class Monkey
{
public:
    /// The project tells where the icons are.
    Monkey(Dice &dice, Hands &hands, const Project &project);

    void MakeGesture();

    /// Tries to get rid of a window as a user would.
    void Dismiss(QWidget &window);

private:
    QWidget &ChooseWindow();
    QPoint ChoosePoint(const QWidget &window);

    // Each answers what it has lined up.
    QString Click(QWidget &window);
    QString Drag(QWidget &window);
    QString PressKey();
    QString TypeWord();
    QString NameFile(const QFileDialog &dialog);
    QString UseFrame(QWidget &window);

    Dice &m_dice;
    Hands &m_hands;
    const Project &m_project;
};

} // namespace vantrell
