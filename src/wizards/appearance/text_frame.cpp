#include "wizards/appearance/text_frame.h"

#include "core/number_text.h"
#include "platform/desktop/color_number.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/style_dialogs.h"
#include "platform/richtext/rich_text_box.h"
#include "wizards/appearance/frame_parts.h"
#include "wizards/appearance/frame_sliders.h"
#include "wizards/number_defaults.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>

#include <array>

namespace vantrell {

namespace {

struct StyleFlag
{
    bool TextPageRecord::*Field;
    std::optional<bool> TextStyle::*Attribute;
};

constexpr std::array StyleFlags = std::to_array<StyleFlag>({
    {&TextPageRecord::Italic, &TextStyle::Italic},
    {&TextPageRecord::Bold, &TextStyle::Bold},
    {&TextPageRecord::Strikethru, &TextStyle::Strikethru},
    {&TextPageRecord::Underline, &TextStyle::Underline},
});

} // namespace

TextFrame::TextFrame(const FrameContext &context)
    : KindFrame(FileKind::Text, "Text", context), m_tabs(MakeNamed<QTabWidget>("SSTab1")),
      m_editor(MakeNamed<RichTextBox>("Text4"))
{
    layout()->addWidget(m_tabs);
    layout()->setContentsMargins(4, 4, 4, 4);
    m_tabs->addTab(MakeEditTab(), "Edit");
    m_tabs->addTab(Body(), "Appearance");

    AddPosition(*this, {0, 1});
    BindText(*this, &NumberRecord::RunLink, AddField(*this, 4, "Click to run"));
    AddRow(QString(), MakeFrameButton("SSC1", "Font", "actions/font", [this] { ChooseFont(); }));
    AddRow(QString(), MakeFrameButton("SSC2", "Color", "actions/color", [this] { ChooseColor(); }));
    AddTransition(*this, "Slider1");
    BindStyle();

    m_editor->installEventFilter(this);
    connect(m_editor, &QTextEdit::textChanged, this, &TextFrame::KeepTextVisible);
}

void TextFrame::Reset()
{
    m_editor->SetText({});
    m_tabs->setCurrentWidget(Body());
}

bool TextFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && isVisible())
        emit Context().Events->TextEdited();
    return KindFrame::eventFilter(watched, event);
}

QWidget *TextFrame::MakeEditTab()
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    m_editor->setTabChangesFocus(true);
    layout->addWidget(m_editor);
    layout->addWidget(MakeFrameButton("SS3", "Save", "actions/save",
                                      [this] { emit Context().Events->SaveTextRequested(); }));
    return tab;
}

void TextFrame::BindStyle()
{
    for (const StyleFlag &flag : StyleFlags) {
        Bind(
            flag.Field, [this, flag](bool set) { SetStyle(flag.Attribute, set); },
            [this, flag] { return Style(flag.Attribute); });
    }

    // What the editor cannot take shows as a new number would, and never as the number before.
    const TextPageRecord usual = DefaultTextPage();
    const auto showName = [this, usual](const QString &name) {
        SetStyle(&TextStyle::FontName, name.isEmpty() ? usual.FontName : name);
    };
    const auto showSize = [this, usual](int size) {
        SetStyle<double>(&TextStyle::FontSize, size > 0 ? size : usual.FontSize);
    };
    const auto showColor = [this](double color) {
        SetStyle(&TextStyle::Color, ColorFromNumber(color).value_or(QColor(Qt::black)));
    };
    Bind(&TextPageRecord::FontName, showName, [this] { return Style(&TextStyle::FontName); });
    Bind(&TextPageRecord::FontSize, showSize,
         [this] { return ClampToInt16(Style(&TextStyle::FontSize)); });
    Bind(&TextPageRecord::ForeColor, showColor,
         [this] { return ColorNumberOf(Style(&TextStyle::Color)); });
}

template <typename Value>
void TextFrame::SetStyle(std::optional<Value> TextStyle::*attribute, const Value &value)
{
    TextStyle style;
    style.*attribute = value;
    // A paste styles the text from the caret on. A load empties the editor first, so its style is
    // that of all the text.
    QTextCursor restyled = m_editor->textCursor();
    restyled.setPosition(restyled.selectionStart());
    m_editor->SetStyleFromCaret(style);
    // The caret alone would read the character before it, which kept its style.
    restyled.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    KeepVisible(StyleAt(restyled));
}

template <typename Value>
Value TextFrame::Style(std::optional<Value> TextStyle::*attribute) const
{
    if (const auto value = m_editor->SelectionStyle().*attribute)
        return *value;
    throw Failure("The selected text has more than one font or colour.");
}

void TextFrame::ChooseFont()
{
    const TextStyle style = m_editor->SelectionStyle();
    const auto choice = AskFont({FormatOf(style).font(), style.Color.value_or(QColor(Qt::black))});
    if (!choice)
        return;
    const QFont &font = choice->Font;
    TakeChosenStyle({font.italic(), font.bold(), font.strikeOut(), font.underline(), font.family(),
                     font.pointSizeF(), choice->Color});
}

void TextFrame::ChooseColor()
{
    if (const auto color = AskColor(m_editor->SelectionStyle().Color.value_or(QColor(Qt::black))))
        TakeChosenStyle({.Color = color});
}

void TextFrame::TakeChosenStyle(const TextStyle &style)
{
    m_editor->SetWholeTextStyle(style);
    KeepTextVisible();
    emit Context().Events->TextEdited();
}

void TextFrame::KeepTextVisible()
{
    KeepVisible(m_editor->SelectionStyle());
}

void TextFrame::KeepVisible(const TextStyle &shown)
{
    m_editor->SetBackColor(shown.Color == QColor(Qt::white) ? Qt::black : Qt::white);
}

} // namespace vantrell
