// The least a Qt widgets program does here: open one fixed 672 x 475 window and
// wait. The desktop measurement compares the game's start-up, memory and idle
// CPU against it in two forms:
//   harrowtide_floor          the bare window;
//   harrowtide_floor --text   the window with one line of text in the game's bold
//                             dialog face, because every program with text pays
//                             for fontconfig and the font engine before it shows.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Harrowtide floor");
    window.setFixedSize(672, 475);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* line = new QLabel("Choose Your Game Type Please", &window);
        QFont face("Liberation Sans");
        face.setPixelSize(11);
        face.setBold(true);
        line->setFont(face);
        line->move(250, 150);
    }
    window.show();
    return app.exec();
}
