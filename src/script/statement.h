#pragma once

#include "script/macro_values.h"
#include "script/stage.h"

#include <optional>

namespace vantrell {

/// What statements do: a show acts on them, and a preview lists them.
class Performer
{
public:
    virtual ~Performer() = default;

    /// Comes before every statement, a branch of an IF included. False ends the line.
    virtual bool BeginStatement() = 0;
    /// A step that only a preview has to show.
    virtual void Note(const QString &line) = 0;

    virtual void RunList(const QString &list) = 0;
    virtual void HideList(const QString &list) = 0;
    virtual void ChangeLayer(double number, Layer layer) = 0;
    virtual void Wait(double seconds) = 0;
    virtual void End() = 0;

    virtual void ReportFailedStatement(const QString &statement) = 0;
    /// Ends the message boxes of a statement.
    virtual std::stop_token StopToken() const = 0;
};

/// Interprets one upper-case line. Answers the label of a GO.
std::optional<QString> RunStatement(const QString &line, MacroValues &values, Performer &performer);

} // namespace vantrell
