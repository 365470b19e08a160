#pragma once

#include <QString>

class QWidget;

namespace platform {

class Lifetime;

// Modal boxes. Texts are always shown as plain text: names and chat lines come
// from the other player and must never be read as markup.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message with an OK button only, under the program's own title.
    virtual void message(const QString& text) = 0;
    // The typed text, or an empty text when cancelled.
    virtual QString input(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // A question with Yes (the default) and No; closing the box is No.
    virtual bool ask(const QString& text) = 0;
};

class WidgetDialogs final : public Dialogs {
public:
    WidgetDialogs(QWidget* parent, const Lifetime& lifetime);
    void setParentWindow(QWidget* parent) { parent_ = parent; }
    void message(const QString& text) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override;
    bool ask(const QString& text) override;

private:
    QWidget* parent_;
    const Lifetime& lifetime_;
};

} // namespace platform
