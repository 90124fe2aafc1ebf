#pragma once

#include "platform/desktop/failure.h"
#include "wizards/appearance/appearance_events.h"
#include "wizards/number_settings.h"

#include <QGroupBox>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class QFormLayout;
class QHBoxLayout;
class QListWidget;

namespace vantrell {

/// What the frames of one page have in common.
struct FrameContext
{
    AppearanceHost Host;
    AppearanceEvents *Events;
    QListWidget *EffectList; ///< the page has one, which goes to the frame that is loaded

    template <typename T>
    T ForHost(T inWizard, T inSheet) const
    {
        return Host == AppearanceHost::Wizard ? inWizard : inSheet;
    }
};

/// The frame of one kind: a form with a column beside it, and the ties between their controls and
/// the fields of a number.
class KindFrame : public QGroupBox
{
public:
    KindFrame(FileKind kind, const QString &caption, const FrameContext &context);

    FileKind Kind() const { return m_kind; }
    const FrameContext &Context() const { return m_context; }

    /// Rows go below those that the form has so far. Their fields line up in all frames.
    void AddRow(const QString &label, QWidget *field);
    void AddRow(const QString &label, QLayout *fields);
    void AddRow(QWidget *label, QWidget *field);
    /// Across the labels and the fields.
    void AddWideRow(QWidget *content);
    void AddWideRow(QLayout *content);
    void AddBesideForm(QWidget *column);

    /// Ties a field to controls: `show` puts a value into them, and `read` answers the value that
    /// they hold or throws Failure.
    template <typename Record, typename Value, typename Show, typename Read>
    void Bind(Value Record::*field, Show show, Read read);

    void Load(const NumberSettings &settings);
    /// Fills only the controls that show the number's path, which the other controls do not
    /// depend on.
    void LoadPath(const NumberSettings &settings);
    std::optional<Failure> Store(NumberSettings &settings) const;

    QSize minimumSizeHint() const override;

protected:
    /// The form and its column, for a frame that puts them somewhere else.
    QWidget *Body() const { return m_body; }
    void paintEvent(QPaintEvent *event) override;

private:
    struct Binding
    {
        std::function<void(const NumberSettings &)> Load;
        std::function<void(NumberSettings &)> Store;
        bool ShowsPath = false;
    };

    QWidget *AtLabelWidth(QWidget *label) const;

    FileKind m_kind;
    FrameContext m_context;
    QWidget *m_body;
    QHBoxLayout *m_columns;
    QFormLayout *m_form;
    std::vector<Binding> m_bindings;
};

template <typename Value>
auto &FieldOf(auto &settings, Value NumberRecord::*field)
{
    return settings.Number.*field;
}

template <typename Value>
auto &FieldOf(auto &settings, Value TextPageRecord::*field)
{
    return settings.TextPage.*field;
}

template <typename Record, typename Value, typename Show, typename Read>
void KindFrame::Bind(Value Record::*field, Show show, Read read)
{
    // A control may only come near a value, as a slider of ten steps does to a volume of 45. For as
    // long as it holds what it was given, it stands for the exact value.
    struct Memory
    {
        Value Exact{};
        Value Shown{};
    };
    const auto memory = std::make_shared<Memory>();
    const auto load = [=](const NumberSettings &settings) {
        memory->Exact = FieldOf(settings, field);
        show(memory->Exact);
        memory->Shown = read();
    };
    const auto store = [=](NumberSettings &settings) {
        const Value held = read();
        FieldOf(settings, field) = held == memory->Shown ? memory->Exact : held;
    };
    bool showsPath = false;
    if constexpr (std::is_same_v<Record, NumberRecord> && std::is_same_v<Value, QString>)
        showsPath = field == &NumberRecord::File;
    m_bindings.push_back({load, store, showsPath});
}

} // namespace vantrell
