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

    /// Asked before every statement, a branch of an IF included.
    virtual bool BeginStatement() = 0;
    /// Asked after whatever may have let events run.
    virtual bool WasStopped() const = 0;
    /// A step that only a preview has to show.
    virtual void Note(const QString &line) = 0;

    virtual void RunList(const QString &list) = 0;
    virtual void HideList(const QString &list) = 0;
    virtual void ChangeLayer(double number, Layer layer) = 0;
    virtual void Wait(double seconds) = 0;
    virtual void End() = 0;

    /// A mistake in an expression.
    virtual void ReportMistake(const QString &message) = 0;
    virtual void ReportFailedStatement(const QString &statement) = 0;
};

/// The box for a mistake in an expression, the same in a show and in a preview.
void ShowMistake(const QString &message, const std::stop_token &stop = {});

/// Interprets one upper-case line. Answers the label of a GO.
std::optional<QString> RunStatement(const QString &line, MacroValues &values, Performer &performer);

} // namespace vantrell
