// The least a Qt widgets program does here: open one fixed 672 x 475 window and
// wait. The desktop measurement compares the game's start-up, memory and idle
// CPU against this.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Harrowtide floor");
    window.setFixedSize(672, 475);
    window.show();
    return app.exec();
}
