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

inline Refusal DamagedFile()
{
    return Refusal("The file is damaged, or is not of the expected type.");
}

inline Refusal EncryptedDatabase()
{
    return Refusal("The database is protected by a password.");
}

inline Refusal MissingMemoFile()
{
    return Refusal("The table's memo file is missing.");
}

} // namespace vantrell::decoder
