#pragma once

#include <QString>

#include <stdexcept>

namespace vantrell::decoder {

/// Ends a job with a reason that the program shows to the user.
class Refusal : public std::runtime_error
{
public:
    explicit Refusal(const QString &reason) : std::runtime_error(reason.toStdString()) {}
};

} // namespace vantrell::decoder
