#include "platform/Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

#include "platform/Lifetime.h"

namespace platform {

WidgetDialogs::WidgetDialogs(QWidget* parent, const Lifetime& lifetime) : parent_(parent), lifetime_(lifetime) {}

namespace {

// The game's texts break lines with CR LF; a plain-text label wants LF alone.
QString shownText(QString text)
{
    return text.replace("\r\n", "\n");
}

} // namespace

void WidgetDialogs::message(const QString& text)
{
    if (lifetime_.ending())
        return;
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), shownText(text), QMessageBox::Ok,
                    parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool WidgetDialogs::ask(const QString& text)
{
    if (lifetime_.ending())
        return false;
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), shownText(text),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes && !lifetime_.ending();
}

QString WidgetDialogs::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (lifetime_.ending())
        return {};
    QInputDialog box(parent_);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    if (box.exec() != QDialog::Accepted)
        return {};
    return box.textValue();
}

} // namespace platform
