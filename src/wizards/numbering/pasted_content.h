#pragma once

#include <QString>

#include <optional>
#include <stop_token>

namespace vantrell {

/// The links of pasted content, which has no file until the user names one.
inline constexpr QLatin1StringView UnsavedText(".txt");
inline constexpr QLatin1StringView UnsavedPicture(".bmp");

bool IsUnsaved(const QString &link);

/// Asks once where such content is to be saved. Empty when cancelled.
std::optional<QString> AskFileForPasted(const QString &link);

/// Saves such content and answers its path. The user has to name a file: only a stop answers
/// nothing. Throws Failure.
std::optional<QString> SavePasted(const QString &link, const QByteArray &bytes,
                                  const std::stop_token &stop);

} // namespace vantrell
