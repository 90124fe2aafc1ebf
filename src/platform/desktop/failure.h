#pragma once

#include <QString>

#include <stdexcept>

namespace vantrell {

/// What a failing step throws. The description is a sentence for the user.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString &description) : std::runtime_error(description.toStdString()) {}

    QString Description() const { return QString::fromUtf8(what()); }
};

/// Runs a step whose failure is passed over in silence. Answers whether it succeeded.
template <typename Step>
bool SkipOnFailure(Step &&step)
{
    try {
        step();
        return true;
    } catch (const Failure &) {
        return false;
    }
}

} // namespace vantrell
