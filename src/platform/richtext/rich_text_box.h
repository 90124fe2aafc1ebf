#pragma once

#include "platform/richtext/text_style.h"

#include <QTextEdit>

#include <functional>
#include <stop_token>

namespace vantrell {

struct PendingDrawing;

/// Shows and edits plain or formatted text, black on white whatever the desktop's colours are.
/// Pasting inserts plain text. After the content is replaced the caret stands at its start.
class RichTextBox : public QTextEdit
{
    Q_OBJECT

public:
    explicit RichTextBox(QWidget *parent = nullptr);

    /// The text without its formatting, with CR LF line breaks.
    QString Text() const;

    /// Replaces the content by plain text, which takes the whole-text style.
    void SetText(const QString &text);

    /// Throws Failure, and the content then stays as it was.
    void LoadPlainText(const QString &path);

    /// Replaces the file whole, or not at all. Throws Failure.
    void SavePlainText(const QString &path) const;

    /// Like LoadPlainText(), for RTF; any other file shows as plain text. Events run while embedded
    /// drawings are decoded, so the box may be gone on return. A stop leaves those drawings blank.
    void LoadRichText(const QString &path, const std::stop_token &stop = {});

    /// Takes the content of another box with its formatting and its whole-text style.
    void CopyContentFrom(const RichTextBox &other);

    QColor BackColor() const;
    void SetBackColor(const QColor &color);

    /// Lines wrap this far from the left edge; with 0, at the right edge.
    void SetRightMargin(int twips);

    /// The style of the selection, or at the caret when nothing is selected.
    TextStyle SelectionStyle() const;

    /// Styles all the text, and all that is typed, set or loaded as plain text later. Ends the
    /// selection.
    void SetWholeTextStyle(const TextStyle &style);
    /// Styles the text from the start of the selection to the end, and ends the selection. From
    /// the start of the text, that is SetWholeTextStyle().
    void SetStyleFromCaret(const TextStyle &style);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ReplaceContent(const std::function<void(QTextCursor &)> &write);
    void DecodeDrawings(const QList<PendingDrawing> &drawings, const std::stop_token &stop);

    QTextCharFormat m_wholeTextFormat;
    int m_contentNumber = 0; ///< tells a load that waited whether its content is still there
};

} // namespace vantrell
