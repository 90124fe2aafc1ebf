#pragma once

#include <QPlainTextEdit>

class QSyntaxHighlighter;

namespace vantrell {

/// An editor for command-language text. Its keyword colours are no part of the text, so they
/// never get in the way of Undo.
class CommandTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CommandTextEdit(QWidget *parent = nullptr);

    /// With CR LF line breaks.
    QString Text() const;
    void SetText(const QString &text);

    /// Colours the whole text, drops the selection and takes the focus.
    void ColorMacroText();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QSyntaxHighlighter *m_highlighter;
};

} // namespace vantrell
