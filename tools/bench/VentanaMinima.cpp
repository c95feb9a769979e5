// The floor of the start-up and memory figures: a bare Qt Widgets window of the menu's size,
// shown by a program that does nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Ventana mínima"));
    w.setFixedSize(397, 238);
    w.show();
    return app.exec();
}
