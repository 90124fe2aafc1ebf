#include "platform/richtext/rtf_reader.h"
#include "support/gui.h"

#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    vantrell::StartOffscreenGui(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    vantrell::ReadRtf(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)),
                      QTextCursor(&document));

    // What the reader lets through must be safe to lay out and to paint, too.
    QImage page(200, 200, QImage::Format_RGB32);
    QPainter painter(&page);
    document.setTextWidth(page.width());
    document.drawContents(&painter, page.rect());
    return 0;
}
