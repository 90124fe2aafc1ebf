#include "core/project.h"

namespace vantrell {

void Project::SetPath(const QString &path)
{
    m_path = path;
    emit PathChanged();
}

void Project::SetCanvasSize(QSize outer, QSize inner)
{
    FitCanvasSize(outer, inner);
    m_storedCanvasSize.reset();
}

void Project::FitCanvasSize(QSize outer, QSize inner)
{
    if (!m_storedCanvasSize)
        m_storedCanvasSize = m_canvasSize;
    m_canvasSize = outer;
    m_canvasFrame = outer - inner;
}

void Project::NewProject()
{
    m_table = {};
    m_storedCanvasSize.reset();
    m_encoding = Windows1252;
    MarkSaved({});
    emit WasReset();
}

void Project::Adopt(NumberTable table, QSize canvasSize, const QString &path, TextEncoding encoding)
{
    m_table = std::move(table);
    m_canvasSize = canvasSize;
    m_storedCanvasSize.reset();
    m_encoding = encoding;
    MarkSaved(path);
    emit WasRead();
}

void Project::MarkChanged()
{
    m_modified = true;
    emit Changed();
}

void Project::MarkSaved(const QString &path)
{
    m_modified = false;
    SetPath(path);
}

} // namespace vantrell
