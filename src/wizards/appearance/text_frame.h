#pragma once

#include "platform/richtext/text_style.h"
#include "wizards/appearance/kind_frame.h"

class QTabWidget;

namespace vantrell {

class RichTextBox;

/// A Text number: its text on one tab and its appearance on another. The number's font and colour
/// are those of the editor.
class TextFrame : public KindFrame
{
public:
    explicit TextFrame(const FrameContext &context);

    RichTextBox &Editor() const { return *m_editor; }
    /// Empties the editor and turns to the appearance.
    void Reset();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *MakeEditTab();
    void BindStyle();
    template <typename Value>
    void SetStyle(std::optional<Value> TextStyle::*attribute, const Value &value);
    template <typename Value>
    Value Style(std::optional<Value> TextStyle::*attribute) const;
    void ChooseFont();
    void ChooseColor();
    void TakeChosenStyle(const TextStyle &style);
    void KeepTextVisible();
    void KeepVisible(const TextStyle &shown);

    QTabWidget *m_tabs;
    RichTextBox *m_editor;
};

} // namespace vantrell
