#include "platform/richtext/rich_text_box.h"

#include "platform/desktop/failure.h"
#include "platform/desktop/files.h"
#include "platform/desktop/twips.h"
#include "platform/pictures/decoded_picture.h"
#include "platform/richtext/rtf_picture.h"
#include "platform/richtext/rtf_reader.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocumentFragment>

namespace vantrell {

namespace {

// The characters that stand for the edges of table cells in a document's raw text.
constexpr QChar CellStart(0xFDD0);
constexpr QChar TableEnd(0xFDD1);

void CopyPictures(const QTextDocument &from, QTextDocument &to)
{
    for (const QTextFormat &format : from.allFormats()) {
        if (!format.isImageFormat())
            continue;
        const QUrl name(format.toImageFormat().name());
        to.addResource(QTextDocument::ImageResource, name,
                       from.resource(QTextDocument::ImageResource, name));
    }
}

} // namespace

RichTextBox::RichTextBox(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    QPalette colors = palette();
    colors.setColor(QPalette::Text, Qt::black);
    colors.setColor(QPalette::Base, Qt::white);
    setPalette(colors);
}

QString RichTextBox::Text() const
{
    // toPlainText() would turn non-breaking spaces into ordinary ones.
    QString text = document()->toRawText();
    for (const QChar lineBreak : {QChar(QChar::ParagraphSeparator), CellStart, TableEnd})
        text.replace(lineBreak, CrLf);
    return text;
}

void RichTextBox::SetText(const QString &text)
{
    ReplaceContent([&](QTextCursor &cursor) {
        cursor.setBlockCharFormat(m_wholeTextFormat);
        cursor.insertText(WithLf(text), m_wholeTextFormat);
    });
}

void RichTextBox::LoadPlainText(const QString &path)
{
    SetText(ReadTextFile(path));
}

void RichTextBox::SavePlainText(const QString &path) const
{
    WriteTextFile(path, Text());
}

void RichTextBox::LoadRichText(const QString &path, const std::stop_token &stop)
{
    const QByteArray bytes = ReadFile(path);
    if (!IsRtf(bytes)) {
        SetText(DecodeText(bytes));
        return;
    }
    QList<PendingDrawing> drawings;
    ReplaceContent([&](QTextCursor &cursor) { drawings = ReadRtf(bytes, cursor); });
    DecodeDrawings(drawings, stop);
}

void RichTextBox::CopyContentFrom(const RichTextBox &other)
{
    m_wholeTextFormat = other.m_wholeTextFormat;
    const QTextDocument &source = *other.document();
    ReplaceContent([&](QTextCursor &cursor) {
        CopyPictures(source, *document());
        cursor.insertFragment(QTextDocumentFragment(&source));
        // A fragment leaves out the format that an empty first line types in.
        QTextCursor(document()).setBlockCharFormat(source.firstBlock().charFormat());
    });
}

QColor RichTextBox::BackColor() const
{
    return palette().color(QPalette::Base);
}

void RichTextBox::SetBackColor(const QColor &color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Base, color);
    setPalette(colors);
}

void RichTextBox::SetRightMargin(int twips)
{
    setLineWrapMode(twips > 0 ? FixedPixelWidth : WidgetWidth);
    setLineWrapColumnOrWidth(ToPixels(twips));
}

TextStyle RichTextBox::SelectionStyle() const
{
    return StyleAt(textCursor());
}

void RichTextBox::SetWholeTextStyle(const TextStyle &style)
{
    const QTextCharFormat format = FormatOf(style);
    m_wholeTextFormat.merge(format);

    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(format);
    all.mergeBlockCharFormat(format);
    // Undoing would bring back text in a style that the box no longer has.
    document()->clearUndoRedoStacks();

    QTextCursor caret(document());
    caret.setPosition(textCursor().selectionStart());
    setTextCursor(caret);
}

void RichTextBox::SetStyleFromCaret(const TextStyle &style)
{
    const int start = textCursor().selectionStart();
    if (start == 0) {
        SetWholeTextStyle(style);
        return;
    }
    QTextCursor rest(document());
    rest.setPosition(start);
    rest.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    rest.mergeCharFormat(FormatOf(style));
    rest.setPosition(start);
    setTextCursor(rest);
}

void RichTextBox::keyPressEvent(QKeyEvent *event)
{
    // Shift+Enter would insert a separator that no text file knows as a line break.
    if (event->matches(QKeySequence::InsertLineSeparator) && !isReadOnly())
        insertPlainText("\n");
    else
        QTextEdit::keyPressEvent(event);
}

void RichTextBox::ReplaceContent(const std::function<void(QTextCursor &)> &write)
{
    ++m_contentNumber;
    setUndoRedoEnabled(false);
    document()->clear();
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    write(cursor);
    cursor.endEditBlock();
    setUndoRedoEnabled(true);
    setTextCursor(QTextCursor(document()));
}

void RichTextBox::DecodeDrawings(const QList<PendingDrawing> &drawings, const std::stop_token &stop)
{
    const QPointer<RichTextBox> self(this);
    const int contentNumber = m_contentNumber;
    for (const PendingDrawing &drawing : drawings) {
        QImage image;
        SkipOnFailure([&] { image = DecodePicture("wmf", drawing.WmfFile, stop); });
        if (stop.stop_requested() || !self || m_contentNumber != contentNumber)
            return;
        if (image.isNull())
            continue;
        document()->addResource(QTextDocument::ImageResource, drawing.Resource,
                                ShrunkTo(image, drawing.Size));
        viewport()->update();
    }
}

} // namespace vantrell
