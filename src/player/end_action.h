#pragma once

#include "player/show_context.h"

#include <QString>

#include <memory>

namespace vantrell {

/// The number list that a clip or a sound runs at its end of play.
class EndAction
{
public:
    explicit EndAction(const ShowContext &context) : m_context(context) {}

    /// An empty list stands for no action.
    void Set(const QString &list, bool repeats);

    /// Posts the list. The lap of a repeating source is passed over while the list of an earlier
    /// lap is still running, which could never finish beneath ever new ones.
    void Trigger();

private:
    const ShowContext &m_context;
    QString m_list;
    bool m_repeats = false;
    std::weak_ptr<const QString> m_running;
};

} // namespace vantrell
