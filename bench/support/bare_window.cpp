#include <QApplication>
#include <QLabel>
#include <QScreen>

// The least that a Qt program can do to show a picture in the middle of the screen.
int main(int argc, char *argv[])
{
    const QApplication application(argc, argv);
    QLabel window;
    window.setPixmap(QPixmap(QApplication::arguments().value(1)));
    window.adjustSize();
    window.move(window.screen()->geometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
