#include "platform/desktop/printer.h"

#include "platform/desktop/failure.h"
#include "platform/desktop/file_dialogs.h"
#include "platform/desktop/file_types.h"
#include "platform/desktop/files.h"
#include "platform/desktop/waiting.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include <utility>

namespace vantrell {

Printer::Printer(QString pdfPath) : m_pdfPath(std::move(pdfPath)) {}

Printer::~Printer() = default;

bool Printer::Choose()
{
    FileTypesByName types;
    QPrintDialog dialog(&Device());
    types.Serve(dialog);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    // The dialog has just asked for the file's name, and whether to replace the file.
    m_printsToFile = m_fileJustChosen = !Device().outputFileName().isEmpty();
    return true;
}

void Printer::PrintLines(const QStringList &lines)
{
    Print([&](QPainter &painter) {
        painter.setFont(QFont("Arial", 10));
        const QRect page = painter.viewport();
        constexpr int Flags = Qt::TextWrapAnywhere | Qt::TextExpandTabs;
        int y = 0;
        for (const QString &line : lines) {
            const int height = painter.boundingRect(page, Flags, line + ' ').height();
            if (y > 0 && y + height > page.height()) {
                Device().newPage();
                y = 0;
            }
            painter.drawText(page.translated(0, y), Flags, line);
            y += height;
        }
    });
}

void Printer::PrintPicture(const QImage &picture)
{
    Print([&](QPainter &painter) {
        const QSize natural = picture.deviceIndependentSize().toSize();
        const QSize room = natural.boundedTo(painter.viewport().size());
        painter.drawImage(QRect({}, natural.scaled(room, Qt::KeepAspectRatio)), picture);
    });
}

// Made at first use, because looking for printers is slow.
QPrinter &Printer::Device()
{
    if (!m_device) {
        m_device = std::make_unique<QPrinter>();
        if (!m_pdfPath.isEmpty())
            m_device->setOutputFileName(m_pdfPath);
    }
    return *m_device;
}

bool Printer::AskForFile()
{
    if (!m_printsToFile || std::exchange(m_fileJustChosen, false))
        return true;
    const auto path =
        AskFileToSave("PDF file|*.pdf", ".pdf", Device().outputFileName(), "Print to File");
    if (path)
        Device().setOutputFileName(*path);
    return path.has_value();
}

void Printer::Print(const std::function<void(QPainter &)> &paint)
{
    if (!AskForFile())
        return;
    QPrinter &device = Device();
    if (device.outputFormat() == QPrinter::PdfFormat && device.outputFileName().isEmpty())
        throw Failure("No printer is installed.");
    // Qt writes into the file where it stands, and would wait on a pipe for a reader.
    if (!device.outputFileName().isEmpty())
        RequireReplaceable(device.outputFileName());
    QPainter painter;
    if (!painter.begin(&device))
        throw Failure("The printer cannot be opened.");
    paint(painter);
    if (!painter.end() || device.printerState() == QPrinter::Error)
        throw Failure("Printing failed.");
}

} // namespace vantrell
