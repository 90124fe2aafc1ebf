#pragma once

#include <QString>

namespace vantrell::decoder {

/// LIKE, without regard to letter case: * is any text, ? any character, # a digit, [a-f] one of a
/// list and [!a-f] none of it. Throws Refusal for a list that is not closed.
bool IsLike(const QString &text, const QString &pattern);

} // namespace vantrell::decoder
