#include "platform/Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <memory>

#include "platform/Lifetime.h"

namespace platform {

WidgetDialogs::WidgetDialogs(QWidget* parent, const Lifetime& lifetime) : parent_(parent), lifetime_(lifetime) {}

namespace {

// The game's texts break lines with CR LF; a plain-text label wants LF alone.
QString shownText(QString text)
{
    return text.replace("\r\n", "\n");
}

// A box lives on, hidden, until the event loop that opened it goes on: a box
// opened right behind it then never stands where it stood among the program's
// windows. A screen reader that compares windows by place, role and title would
// take the second for the first, still active, and read nothing of it.
struct DeleteLater {
    void operator()(QObject* box) const { box->deleteLater(); }
};
template <typename Box>
using KeptBox = std::unique_ptr<Box, DeleteLater>;

} // namespace

void WidgetDialogs::message(const QString& text)
{
    if (lifetime_.ending())
        return;
    const KeptBox<QMessageBox> box(new QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                                                   shownText(text), QMessageBox::Ok, parent_));
    box->setTextFormat(Qt::PlainText);
    box->exec();
}

bool WidgetDialogs::ask(const QString& text)
{
    if (lifetime_.ending())
        return false;
    const KeptBox<QMessageBox> box(new QMessageBox(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                                                   shownText(text), QMessageBox::Yes | QMessageBox::No, parent_));
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
    return box->exec() == QMessageBox::Yes && !lifetime_.ending();
}

QString WidgetDialogs::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (lifetime_.ending())
        return {};
    const KeptBox<QInputDialog> box(new QInputDialog(parent_));
    box->setWindowTitle(title);
    box->setLabelText(prompt);
    box->setTextValue(defaultText);
    for (QLabel* label : box->findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    if (box->exec() != QDialog::Accepted)
        return {};
    return box->textValue();
}

} // namespace platform
