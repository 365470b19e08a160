#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QWidget;

namespace platform {

// A box on screen, answered or not yet. Letting go of it takes it away
// unanswered: its answer never comes.
class OpenBox {
public:
    virtual ~OpenBox() = default;
};
using Box = std::unique_ptr<OpenBox>;

// Boxes, modal to the window but with no event loop of their own: a call opens
// its box and returns, and the answer comes later from the program's one event
// loop (or at once, where a box is answered without being shown). What follows
// a box runs in its answer. Texts are always shown as plain text: names and
// chat lines come from the other player and must never be read as markup.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message with an OK button only, under the program's own title.
    virtual Box message(const QString& text, std::function<void()> closed) = 0;
    // The typed text, or an empty text when cancelled.
    virtual Box input(const QString& prompt, const QString& title, const QString& defaultText,
                      std::function<void(const QString&)> answered) = 0;
    // A question with Yes (the default) and No; closing the box is No.
    virtual Box ask(const QString& text, std::function<void(bool)> answered) = 0;
    // A message that nothing waits for: it stays until the player closes it.
    virtual void tell(const QString& text) = 0;
    // Qt's own box about itself, as the game's boxes open.
    virtual void tellAboutQt() = 0;
};

// The real boxes, each over the window, or over the box of ours still open
// above it, as a box opened from within another's loop used to stand.
class WidgetDialogs final : public Dialogs {
public:
    explicit WidgetDialogs(QWidget* window = nullptr) : window_(window) {}
    void setParentWindow(QWidget* window) { window_ = window; }

    Box message(const QString& text, std::function<void()> closed) override;
    Box input(const QString& prompt, const QString& title, const QString& defaultText,
              std::function<void(const QString&)> answered) override;
    Box ask(const QString& text, std::function<void(bool)> answered) override;
    void tell(const QString& text) override;
    void tellAboutQt() override;

private:
    QWidget* topmost();
    Box open(QDialog* box, std::function<void(int result)> answered);
    void openUnheld(QDialog* box);

    QWidget* window_;
    // Our boxes in the order they opened; those gone are skipped.
    std::vector<QPointer<QDialog>> boxes_;
};

} // namespace platform
