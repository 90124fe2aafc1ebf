#pragma once

#include "core/number_table.h"
#include "platform/desktop/files.h"

#include <QObject>
#include <QSize>

#include <optional>

namespace vantrell {

/// The open project: its number table, its file and whether it has unsaved changes.
class Project : public QObject
{
    Q_OBJECT

public:
    /// Whoever writes to the table calls MarkChanged() afterwards.
    NumberTable &Table() { return m_table; }
    const NumberTable &Table() const { return m_table; }

    /// Empty for a project that was never opened or saved.
    const QString &Path() const { return m_path; }
    void SetPath(const QString &path);

    bool ProjectModified() const { return m_modified; }

    /// What the project file was read in, which a save keeps.
    TextEncoding Encoding() const { return m_encoding; }

    /// The show screen in twips, which is the canvas window with its frame; and that window's
    /// inside. The canvas keeps both up to date.
    QSize CanvasSize() const { return m_canvasSize; }
    QSize CanvasInnerSize() const { return m_canvasSize - m_canvasFrame; }
    void SetCanvasSize(QSize outer, QSize inner);

    /// Like SetCanvasSize(), for a size that the screen imposes: the project file keeps the size
    /// that it was read with until the user chooses another.
    void FitCanvasSize(QSize outer, QSize inner);

    /// Keeps the canvas size, for a window whose frame is told only once it is on the screen.
    void SetCanvasInnerSize(QSize inner) { m_canvasFrame = m_canvasSize - inner; }

    /// The size that a save writes.
    QSize StoredCanvasSize() const { return m_storedCanvasSize.value_or(m_canvasSize); }

    /// Empties the project and forgets its path.
    void NewProject();

    /// Takes what was read from a project file.
    void Adopt(NumberTable table, QSize canvasSize, const QString &path,
               TextEncoding encoding = Windows1252);

    void MarkChanged();
    void MarkSaved(const QString &path);

signals:
    void WasReset();
    void WasRead();
    void Changed();
    /// The path was set, by a save too, or cleared.
    void PathChanged();

private:
    NumberTable m_table;
    QString m_path;
    QSize m_canvasSize{9600, 7200};
    QSize m_canvasFrame{0, 0};
    std::optional<QSize> m_storedCanvasSize;
    TextEncoding m_encoding = Windows1252;
    bool m_modified = false;
};

} // namespace vantrell
