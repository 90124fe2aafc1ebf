#pragma once

#include <QColor>
#include <QLineF>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace vantrell {

/// The needle in twips of the dial: it sweeps from the left over the top to the right.
QLineF NeedleAt(double percent);

inline constexpr QColor NeedleColor(0xD9, 0x48, 0x2B);

/// The dial of a long operation, open for as long as it lives. It keeps clicks and keys from the
/// other windows, so nothing starts in the middle of that operation.
class ProgressDial : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressDial(QWidget &owner, const QString &label = "Processing now.");
    ~ProgressDial() override;

    /// Turns the needle and lets events run.
    void ShowProgress(double percent);
    double Percent() const { return m_percent; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<QWidget> m_opener;
    QString m_label;
    QPixmap m_face;
    double m_percent = 0;
};

} // namespace vantrell
