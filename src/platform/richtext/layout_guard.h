#pragma once

#include <QTextCursor>

namespace vantrell {

/// Inserts text, but nothing that would freeze Qt's layout. The time for one paragraph can grow
/// with the square of its length, so one of many pages is broken up. And the layout never ends
/// for a document of over eight million pixels, so one of about a thousand pages is cut off.
class LayoutGuard
{
public:
    bool IsFull() const;

    /// Call it with the cursor in a new paragraph that has its formats.
    void BeginParagraph(const QTextCursor &cursor);

    void Insert(QTextCursor &cursor, const QString &text, const QTextCharFormat &format);

private:
    bool MustBreakAfter(QChar character) const;

    qsizetype m_paragraphCost = 0;
    double m_height = 0; ///< of the document, if its lines were narrow
};

} // namespace vantrell
