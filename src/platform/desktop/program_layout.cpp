#include "platform/desktop/program_layout.h"

#include "platform/desktop/paths.h"

#include <QDir>
#include <QStandardPaths>

namespace vantrell {

namespace {

// The build gives both as paths under the prefix.
constexpr QLatin1StringView InstalledHelpers(VANTRELL_HELPER_FOLDER);
constexpr QLatin1StringView InstalledShared(VANTRELL_SHARED_FOLDER);

QString UnderPrefix(const QString &programFolder, QLatin1StringView folder)
{
    return WithSeparator(QDir::cleanPath(programFolder + "../" + folder));
}

} // namespace

ProgramLayout::ProgramLayout(const QString &programFolder)
    : m_programFolder(WithSeparator(programFolder)), m_helperFolder(m_programFolder),
      m_sharedFolder(m_programFolder)
{
    if (const QString shared = UnderPrefix(m_programFolder, InstalledShared);
        QFileInfo(shared).isDir()) {
        m_helperFolder = UnderPrefix(m_programFolder, InstalledHelpers);
        m_sharedFolder = shared;
        m_installed = true;
    }
}

QString ProgramLayout::SettingsFolder() const
{
    if (!m_installed)
        return m_programFolder;
    return WithSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
           + "vantrell/";
}

QString HelperFolder()
{
    return ProgramLayout(ProgramFolder()).HelperFolder();
}

} // namespace vantrell
