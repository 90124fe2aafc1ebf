#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class QImage;
class QPainter;
class QPrinter;

namespace vantrell {

/// The current printer: the system's default until the user chooses another.
class Printer
{
public:
    /// With a path, what is printed goes into that PDF file.
    explicit Printer(QString pdfPath = {});
    ~Printer();

    /// Lets the user choose and set up the printer. False when cancelled.
    bool Choose();

    /// Prints one line below the other on as many pages as it takes. Throws Failure.
    void PrintLines(const QStringList &lines);

    /// Prints at the size on the screen, or smaller where the page is. Throws Failure.
    void PrintPicture(const QImage &picture);

private:
    QPrinter &Device();
    void Print(const std::function<void(QPainter &)> &paint);

    QString m_pdfPath;
    std::unique_ptr<QPrinter> m_device;
};

} // namespace vantrell
