#pragma once

#include <QPoint>
#include <QString>

namespace vantrell {

class Project;

/// Makes a number of one chosen file, with the default settings of its kind.
class QuickNumbering
{
public:
    explicit QuickNumbering(Project &project);

    /// Asks for the file, starting on the one chosen last. The position is in twips.
    void MakeNumberAt(QPoint position);

private:
    Project &m_project;
    QString m_lastPath;
};

} // namespace vantrell
