#include "script/command_text_edit.h"

#include "platform/desktop/files.h"

#include <QSyntaxHighlighter>

#include <array>

namespace vantrell {

namespace {

struct Keyword
{
    QStringView Text;
    Qt::GlobalColor Color;
};

// The first match wins. Like the interpreter, the colouring knows no word boundaries.
constexpr std::array Keywords = std::to_array<Keyword>({
    {u"run", Qt::blue},      {u"hide", Qt::red},      {u"endloop", Qt::magenta},
    {u"end", Qt::red},       {u"delay", Qt::magenta}, {u"startloop", Qt::magenta},
    {u"if", Qt::blue},       {u"then", Qt::blue},     {u"else", Qt::red},
    {u"go", Qt::blue},       {u"front", Qt::blue},    {u"back", Qt::red},
    {u"value", Qt::magenta}, {u"+", Qt::green},       {u"-", Qt::green},
    {u"/", Qt::green},       {u"*", Qt::green},       {u"=", Qt::green},
    {u",", Qt::green},       {u"'", Qt::green},
});

const Keyword *KeywordAtStartOf(QStringView text)
{
    for (const Keyword &keyword : Keywords) {
        if (text.startsWith(keyword.Text, Qt::CaseInsensitive))
            return &keyword;
    }
    return nullptr;
}

QTextCharFormat FormatOf(const Keyword &keyword)
{
    QTextCharFormat format;
    format.setForeground(keyword.Color);
    // A thin green hyphen or comma all but vanishes on white.
    if (keyword.Color == Qt::green)
        format.setFontWeight(QFont::Bold);
    return format;
}

class KeywordHighlighter : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString &text) override
    {
        for (int at = 0; at < text.size();) {
            const Keyword *keyword = KeywordAtStartOf(QStringView(text).sliced(at));
            const int length = keyword ? int(keyword->Text.size()) : 1;
            if (keyword)
                setFormat(at, length, FormatOf(*keyword));
            at += length;
        }
    }
};

} // namespace

CommandTextEdit::CommandTextEdit(QWidget *parent)
    : QPlainTextEdit(parent), m_highlighter(new KeywordHighlighter(document()))
{
    setTabChangesFocus(true);

    // The keyword colours are made for paper, whatever the desktop's theme.
    QPalette colors = palette();
    colors.setColor(QPalette::Base, Qt::white);
    colors.setColor(QPalette::Text, Qt::black);
    setPalette(colors);
}

QString CommandTextEdit::Text() const
{
    return WithCrLf(toPlainText());
}

void CommandTextEdit::SetText(const QString &text)
{
    setPlainText(WithLf(text));
}

void CommandTextEdit::ColorMacroText()
{
    m_highlighter->rehighlight();
    QTextCursor caret = textCursor();
    caret.setPosition(caret.selectionStart());
    setTextCursor(caret);
    setFocus();
}

void CommandTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ColorMacroText();
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace vantrell
