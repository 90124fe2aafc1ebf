#include "script/list_window.h"

#include "core/art.h"
#include "core/error_box.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/printer.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/waiting.h"
#include "platform/desktop/windows.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace vantrell {

namespace {

QToolButton *MakePrintButton(const QStringList &lines, Printer &printer)
{
    return MakeArtButton("Command2", "actions/print", "Print", [&lines, &printer] {
        if (printer.Choose())
            ReportOnFailure([&] { printer.PrintLines(lines); });
    });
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
    QLabel *caption = MakeLabel("Label2(0)", "Print");

    // The controls have fixed places, in twips from the top left corner.
    PlaceControl(window, MakePrintButton(lines, printer), {240, 30, 320, 320});
    PlaceControl(window, caption, {QPoint(690, 90), ToTwips(caption->sizeHint())});
    PlaceControl(window, list, {210, 420, 5145, 3660});
    PlaceControl(window, ok, {1980, 4230, 1500, 340});
    ok->setDefault(true);
    list->setFocus();
    FixFrame(window, {5580, 4725});

    if (RunModal(window) == QDialog::Accepted)
        values = {};
}

} // namespace vantrell
