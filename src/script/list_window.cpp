#include "script/list_window.h"

#include "core/art.h"
#include "core/error_box.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/printer.h"
#include "platform/desktop/waiting.h"
#include "platform/desktop/windows.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace vantrell {

namespace {

QLayout *MakePrintRow(const QStringList &lines, Printer &printer)
{
    auto *row = new QHBoxLayout;
    row->addWidget(MakeArtButton("Command2", "actions/print", "Print", [&lines, &printer] {
        if (printer.Choose())
            ReportOnFailure([&] { printer.PrintLines(lines); });
    }));
    row->addWidget(MakeLabel("Label2(0)", "Print"), 1);
    return row;
}

} // namespace

void ShowList(const QStringList &lines, MacroValues &values, Printer &printer)
{
    QDialog window;
    window.setObjectName("listt");
    window.setWindowTitle("List");

    auto *list = MakeNamed<QListWidget>("List1");
    list->addItems(lines);
    list->setTextElideMode(Qt::ElideNone);
    QPushButton *ok = MakeButton("Command1", "OK", [&window] { window.accept(); });

    auto *layout = new QVBoxLayout(&window);
    layout->addLayout(MakePrintRow(lines, printer));
    layout->addWidget(list);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    ok->setDefault(true);
    list->setFocus();
    FixFrame(window, {5580, 4725});

    if (RunModal(window) == QDialog::Accepted)
        values = {};
}

} // namespace vantrell
