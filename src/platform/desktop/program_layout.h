#pragma once

#include <QString>

namespace vantrell {

/// Where the program's own files lie. In the build folder they all stand beside the program.
/// Installed, the program stands in bin/ and the rest in the usual folders of the same prefix,
/// which is how the two are told apart.
class ProgramLayout
{
public:
    /// The layout around the folder that holds the program.
    explicit ProgramLayout(const QString &programFolder);

    /// Where the sibling programs and the help viewer are looked for: beside the program.
    const QString &ProgramFolder() const { return m_programFolder; }
    /// The decoder and the playback plug-in.
    const QString &HelperFolder() const { return m_helperFolder; }
    /// The help files with the start page, and the tour.
    const QString &SharedFolder() const { return m_sharedFolder; }
    /// Beside the program in the build folder. Installed, the user's own, which may not exist yet,
    /// since a prefix that the user can write, such as ~/.local, holds other programs too.
    QString SettingsFolder() const;

private:
    QString m_programFolder;
    QString m_helperFolder;
    QString m_sharedFolder;
    bool m_installed = false;
};

/// The folder of the running program's decoder and plug-in, with a closing separator.
QString HelperFolder();

} // namespace vantrell
