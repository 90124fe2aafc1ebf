#pragma once

#include "wizards/appearance/frame_fields.h"
#include "wizards/appearance/kind_frame.h"

class QButtonGroup;
class QPushButton;

namespace vantrell {

// The parts that frames are built from. Each is added below the rows that the frame has so far.
// An `id` is the index in a control's objectName: 37 for "Text3(37)".

struct PositionIds
{
    int X;
    int Y;
};

struct SizeIds
{
    int Width;
    int Height;
    int ResizeButton;
};

/// A field that is neither placed nor tied to anything yet. Enter in it is told to the host.
FrameField *MakeField(const KindFrame &frame, int id);
/// Like MakeField(), as wide as a number needs.
FrameField *MakeShortField(const KindFrame &frame, int id);
FrameField *AddField(KindFrame &frame, int id, const QString &label);
LinesField *AddLinesField(KindFrame &frame, int id, const QString &label,
                          std::optional<QChar> refused = {});

/// Ties a field to a text that is stored as it is typed.
template <typename Record>
void BindText(KindFrame &frame, QString Record::*text, QLineEdit *field)
{
    frame.Bind(
        text, [field](const QString &value) { field->setText(value); },
        [field] { return field->text(); });
}

/// `read` is how the two fields are converted.
void AddPosition(KindFrame &frame, PositionIds ids,
                 int (TwipsField::*read)() const = &TwipsField::Value);
/// Width, height and the Resize button.
void AddSize(KindFrame &frame, SizeIds ids);

/// Option buttons that are not placed yet, whose ids in the group count from 0.
QButtonGroup *MakeOptions(KindFrame &frame, const QString &name, const QStringList &captions);
QButtonGroup *AddOptions(KindFrame &frame, const QString &name, const QStringList &captions);
/// Selects an option; the first one for an index that the group does not have.
void SelectOption(const QButtonGroup &options, int index);

/// A button with a drawing, no wider than it needs to be.
QPushButton *MakeFrameButton(const QString &name, const QString &caption, const QString &art,
                             std::function<void()> click);
/// Controls side by side.
QHBoxLayout *MakeRow(std::initializer_list<QWidget *> controls);

} // namespace vantrell
