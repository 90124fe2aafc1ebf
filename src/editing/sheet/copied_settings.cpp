#include "editing/sheet/copied_settings.h"

#include "core/project.h"

namespace vantrell {

CopiedSettings::CopiedSettings(const Project &project)
{
    connect(&project, &Project::WasReset, this, [this] { m_copies.clear(); });
}

std::optional<NumberSettings> CopiedSettings::Of(FileKind kind) const
{
    const auto copy = m_copies.find(kind);
    if (copy == m_copies.end())
        return std::nullopt;
    return copy->second;
}

} // namespace vantrell
