#include <QApplication>
#include <QLabel>
#include <QScreen>

// The least that a Qt program can do to show a picture in the middle of the screen: bare_window
// PICTURE [TEXT]. A text is shown on one line over the picture's corner, which makes Qt read the
// font configuration and list the installed fonts before the first picture, as a program must
// that shows any text.
int main(int argc, char *argv[])
{
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QLabel window;
    window.setPixmap(QPixmap(arguments.value(1)));
    window.adjustSize();
    if (arguments.size() > 2)
        (new QLabel(arguments[2], &window))->adjustSize();
    window.move(window.screen()->geometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
