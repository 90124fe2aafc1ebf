#pragma once

#include "core/number_table.h"

#include <QListWidget>

namespace vantrell {

/// The numbers that are not deleted, each with its kind and file name. A click, Enter or Space
/// chooses one; the arrow keys only move the selection.
class NumberChooser : public QListWidget
{
    Q_OBJECT

public:
    NumberChooser();

    /// Builds the rows, and selects the first whose caption begins with the digits of `selected`.
    void ShowNumbers(const NumberTable &table, int selected);

signals:
    void NumberChosen(int number);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Choose(const QListWidgetItem *row);
};

} // namespace vantrell
