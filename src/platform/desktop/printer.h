#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class QImage;
class QPainter;
class QPrinter;

namespace vantrell {

/// The current printer: the system's default until the user chooses another. Once the user has
/// chosen to print into a file, every print asks for the file's name, offering the last one.
class Printer
{
public:
    /// With a path, what is printed goes into that PDF file.
    explicit Printer(QString pdfPath = {});
    ~Printer();

    /// Lets the user choose and set up the printer. False when cancelled.
    bool Choose();

    /// Prints one line below the other on as many pages as it takes. Throws Failure. Prints
    /// nothing when the user cancels the name of the file to print into.
    void PrintLines(const QStringList &lines);

    /// Prints at the size on the screen, or smaller where the page is. As PrintLines.
    void PrintPicture(const QImage &picture);

private:
    QPrinter &Device();
    /// False when cancelled.
    bool AskForFile();
    void Print(const std::function<void(QPainter &)> &paint);

    QString m_pdfPath;
    std::unique_ptr<QPrinter> m_device;
    bool m_printsToFile = false;
    bool m_fileJustChosen = false;
};

} // namespace vantrell
