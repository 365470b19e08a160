#include "platform/Dialogs.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <algorithm>

namespace platform {
namespace {

// The game's texts break lines with CR LF; a plain-text label wants LF alone.
QString shownText(QString text)
{
    return text.replace("\r\n", "\n");
}

// A box not answered yet goes when its holder lets go of it, and its answer
// with it. Answered, it lives on hidden until the event loop goes on: a box
// opened in its answer then never stands where it stood among the program's
// windows. A screen reader that compares windows by place, role and title
// would take the second for the first, still active, and read nothing of it.
class WidgetBox final : public OpenBox {
public:
    WidgetBox(QDialog* box, QMetaObject::Connection answer) : box_(box), answer_(answer) {}
    ~WidgetBox() override
    {
        if (!box_ || !QObject::disconnect(answer_))
            return; // answered, and on its way out already
        box_->hide();
        box_->deleteLater();
    }

private:
    QPointer<QDialog> box_;
    QMetaObject::Connection answer_;
};

QMessageBox* messageBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
                        QWidget* parent)
{
    auto* box = new QMessageBox(icon, QGuiApplication::applicationDisplayName(), shownText(text), buttons, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}

} // namespace

QWidget* WidgetDialogs::topmost()
{
    boxes_.erase(std::remove_if(boxes_.begin(), boxes_.end(), [](const QPointer<QDialog>& box) { return !box; }),
                 boxes_.end());
    for (auto box = boxes_.rbegin(); box != boxes_.rend(); ++box)
        if ((*box)->isVisible())
            return *box;
    return window_;
}

Box WidgetDialogs::open(QDialog* box, std::function<void(int result)> answered)
{
    boxes_.emplace_back(box);
    const QMetaObject::Connection answer =
        QObject::connect(box, &QDialog::finished, box, [box, answered = std::move(answered)](int result) {
            box->deleteLater();
            answered(result);
        }, Qt::SingleShotConnection);
    box->open(); // modal to the window below it, with no loop of its own
    return std::make_unique<WidgetBox>(box, answer);
}

Box WidgetDialogs::message(const QString& text, std::function<void()> closed)
{
    return open(messageBox(QMessageBox::NoIcon, text, QMessageBox::Ok, topmost()),
                [closed = std::move(closed)](int) { closed(); });
}

Box WidgetDialogs::ask(const QString& text, std::function<void(bool)> answered)
{
    QMessageBox* box = messageBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, topmost());
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
    return open(box, [answered = std::move(answered)](int result) { answered(result == QMessageBox::Yes); });
}

Box WidgetDialogs::input(const QString& prompt, const QString& title, const QString& defaultText,
                         std::function<void(const QString&)> answered)
{
    auto* box = new QInputDialog(topmost());
    box->setWindowTitle(title);
    box->setLabelText(prompt);
    box->setTextValue(defaultText);
    for (QLabel* label : box->findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    return open(box, [box, answered = std::move(answered)](int result) {
        answered(result == QDialog::Accepted ? box->textValue() : QString());
    });
}

void WidgetDialogs::tell(const QString& text)
{
    openUnheld(messageBox(QMessageBox::NoIcon, text, QMessageBox::Ok, topmost()));
}

void WidgetDialogs::openUnheld(QDialog* box)
{
    // Nothing holds it: it stays until answered, or until the window goes.
    boxes_.emplace_back(box);
    QObject::connect(box, &QDialog::finished, box, &QObject::deleteLater);
    box->open(); // modal to the window below it, with no loop of its own
}

void WidgetDialogs::tellAboutQt()
{
    // QMessageBox::aboutQt would run a loop of its own: the same box, in Qt's
    // own words (and so in the player's language, from Qt's catalogue), opened
    // as ours are. Qt's texts are its own markup, never a peer's.
    auto* box = new QMessageBox(topmost());
    box->setWindowTitle(QMessageBox::tr("About Qt"));
    box->setText(QMessageBox::tr("<h3>About Qt</h3><p>This program uses Qt version %1.</p>").arg(QT_VERSION_STR));
    box->setInformativeText(
        QMessageBox::tr(
            "<p>Qt is a C++ toolkit for cross-platform application development.</p>"
            "<p>Qt provides single-source portability across all major desktop operating systems. It is also "
            "available for embedded Linux and other embedded and mobile operating systems.</p>"
            "<p>Qt is available under multiple licensing options designed to accommodate the needs of our various "
            "users.</p>"
            "<p>Qt licensed under our commercial license agreement is appropriate for development of "
            "proprietary/commercial software where you do not want to share any source code with third parties or "
            "otherwise cannot comply with the terms of GNU (L)GPL.</p>"
            "<p>Qt licensed under GNU (L)GPL is appropriate for the development of Qt&nbsp;applications provided you "
            "can comply with the terms and conditions of the respective licenses.</p>"
            "<p>Please see <a href=\"http://%2/\">%2</a> for an overview of Qt licensing.</p>"
            "<p>Copyright (C) %1 The Qt Company Ltd and other contributors.</p>"
            "<p>Qt and the Qt logo are trademarks of The Qt Company Ltd.</p>"
            "<p>Qt is The Qt Company Ltd product developed as an open source project. See <a "
            "href=\"http://%3/\">%3</a> for more information.</p>")
            .arg(QStringLiteral("2022"), QStringLiteral("qt.io/licensing"), QStringLiteral("qt.io")));
    if (const QPixmap logo(QStringLiteral(":/qt-project.org/qmessagebox/images/qtlogo-64.png")); !logo.isNull())
        box->setIconPixmap(logo);
    openUnheld(box);
}

} // namespace platform
