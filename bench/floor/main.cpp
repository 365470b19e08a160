// The least a Qt widgets program does here: open one fixed 672 x 475 window and
// wait. The desktop measurement compares the game's start-up, memory and CPU
// against it in three forms:
//   harrowtide_floor                  the bare window;
//   harrowtide_floor --text           the window with one line of text in the game's
//                                     bold dialog face, because every program with
//                                     text pays for fontconfig and the font engine
//                                     before it shows;
//   harrowtide_floor --text --blink   that line's background changing colour ten
//                                     times a second, as the game's status line
//                                     blinks in play: the least a program pays for
//                                     one change on the screen every 100 ms.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

bool hasOption(int argc, char** argv, const char* option)
{
    for (int k = 1; k < argc; ++k)
        if (std::strcmp(argv[k], option) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Harrowtide floor");
    window.setFixedSize(672, 475);
    QTimer blink;
    if (hasOption(argc, argv, "--text")) {
        auto* line = new QLabel("Choose Your Game Type Please", &window);
        QFont face("Liberation Sans");
        face.setPixelSize(11);
        face.setBold(true);
        line->setFont(face);
        line->move(250, 150);
        if (hasOption(argc, argv, "--blink")) {
            line->setAutoFillBackground(true);
            QObject::connect(&blink, &QTimer::timeout, line, [line] {
                QPalette palette = line->palette();
                const bool teal = palette.color(QPalette::Window) == QColor(0, 192, 192);
                palette.setColor(QPalette::Window, teal ? QColor(166, 196, 240) : QColor(0, 192, 192));
                line->setPalette(palette);
            });
            blink.setTimerType(Qt::CoarseTimer);
            blink.start(100);
        }
    }
    window.show();
    return app.exec();
}
