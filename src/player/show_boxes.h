#pragma once

#include "core/pseudo_files.h"

#include <QPoint>

#include <functional>
#include <optional>
#include <stop_token>

// The modal boxes with which a show waits for its viewer. A stop closes them.

namespace vantrell {

/// The box of an Information number, with the icon 0..4 of its text page.
void ShowInformation(const QString &text, int messageIcon, const std::stop_token &stop);

/// Asks, with a hint for every "?", and answers the list that the reply has earned.
QString AskQuestion(const QuestionRecord &question, const std::stop_token &stop);

/// Shows the click-wait window until it is clicked: with its corner at a point of the screen in
/// twips, or else a third of the way down. Esc there calls `stopShow` instead, for Esc ends a show
/// wherever it is pressed.
void WaitForClick(std::optional<QPoint> corner, const std::stop_token &stop,
                  const std::function<void()> &stopShow);

} // namespace vantrell
