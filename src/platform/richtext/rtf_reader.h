#pragma once

#include <QList>
#include <QSize>
#include <QUrl>

class QTextCursor;

namespace vantrell {

/// An embedded drawing. Decoding it takes the decoder program, so the reader only reserves its
/// place, with a blank image resource of this name.
struct PendingDrawing
{
    QUrl Resource;
    QSize Size;
    QByteArray WmfFile;
};

bool IsRtf(const QByteArray &bytes);

/// Writes an RTF document through the cursor of an empty text document. What is unknown is
/// skipped, and damaged input gives what could be read. Of a field or a link only the visible
/// text is taken, so nothing in a document can be opened.
QList<PendingDrawing> ReadRtf(const QByteArray &rtf, const QTextCursor &cursor);

} // namespace vantrell
