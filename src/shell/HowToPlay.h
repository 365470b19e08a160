#pragma once

#include <QDialog>

class QTextBrowser;

namespace game {

// The rules of the game, its two kinds of play, the keys and the screen reader,
// in the player's language, from the program's own resources (English where a
// language has no text of its own). A window of its own beside the game, shown
// without a loop of its own: the keyboard starts in the text, where the arrows,
// Page Up and Page Down move through it and a screen reader reads it line by
// line; Escape closes the window.
class HowToPlayWindow : public QDialog {
    Q_OBJECT
public:
    // `keys` is the Keys box's text, one key a line, shown as the text's list of keys.
    explicit HowToPlayWindow(const QString& keys, QWidget* parent = nullptr);

    // The text in the language of the installed catalogues, in Markdown.
    static QString document(const QString& keys);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* text_;
};

} // namespace game
