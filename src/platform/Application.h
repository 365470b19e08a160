#pragma once

#include <QApplication>

namespace platform {

// The application object, and the one place where a fault of ours that throws
// is caught: at the edge of Qt's event dispatch, which no exception may cross.
// The fault is said on stderr and the program ends in order, its windows
// closed as the player would close them (a goodbye to a peer included); a
// debug build stops at it instead.
class Application final : public QApplication {
public:
    Application(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;
    // A fault ended the program.
    bool faulted() const { return faulted_; }

    // The line a fault is told in, also for one before the event loop runs.
    static void report(const char* what);

private:
    bool faulted_ = false;
};

} // namespace platform
