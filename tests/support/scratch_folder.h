#pragma once

#include <QTemporaryDir>

namespace vantrell {

/// A folder that lives as long as one test.
class ScratchFolder
{
public:
    /// The path of an entry; without a name, of the folder itself with a closing separator.
    QString Path(const QString &name = {}) const;

    /// Writes a file, making the folders on its way, and answers its path.
    QString Write(const QString &name, const QByteArray &bytes = {}) const;

private:
    QTemporaryDir m_folder;
};

} // namespace vantrell
