#pragma once

#include <QString>

// Section and key names ignore letter case.

namespace vantrell {

/// At most 254 characters; empty when the file, the section or the key is missing.
QString GetIniString(const QString &section, const QString &key, const QString &iniFile);

/// Makes the file, the section or the key as needed. A failed write is not reported.
void PutIniString(const QString &section, const QString &key, const QString &value,
                  const QString &iniFile);

} // namespace vantrell
