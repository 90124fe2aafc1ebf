#pragma once

#include "wizards/number_settings.h"

#include <QObject>

#include <map>
#include <optional>

namespace vantrell {

class Project;

/// What was last copied from each kind of number. It outlives the appearance sheet, and forgets
/// everything when the project is reset.
class CopiedSettings : public QObject
{
public:
    explicit CopiedSettings(const Project &project);

    void Keep(FileKind kind, const NumberSettings &settings) { m_copies[kind] = settings; }
    std::optional<NumberSettings> Of(FileKind kind) const;

private:
    std::map<FileKind, NumberSettings> m_copies;
};

} // namespace vantrell
