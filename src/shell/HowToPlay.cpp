#include "shell/HowToPlay.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace game {
namespace {

QString readResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The Keys box's lines as a list, each key in bold; nothing in them is read as
// Markdown but the list and the bold.
QString keyList(const QString& keys)
{
    static const QRegularExpression markup(R"(([\\`*_{}\[\]<>()#+\-.!|]))");
    QString list;
    for (QString line : keys.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts)) {
        line.replace(markup, R"(\\1)");
        // "Key: what it does", and in French "Key : what it does".
        const qsizetype colon = line.indexOf(QRegularExpression("[\u00a0 ]?: "));
        if (colon > 0)
            line = "**" + line.left(colon) + "**" + line.mid(colon);
        list += "- " + line + "\n";
    }
    return list;
}

} // namespace

HowToPlayWindow::HowToPlayWindow(const QString& keys, QWidget* parent)
    : QDialog(parent), text_(new QTextBrowser(this))
{
    setObjectName("howToPlayWindow");
    setWindowTitle(tr("How to Play"));

    text_->setObjectName("howToPlayText");
    text_->setAccessibleName(tr("How to Play"));
    text_->setMarkdown(document(keys));
    // A caret, so that the arrows move line by line and a screen reader reads
    // the line reached; the view follows it. Tab leaves the text.
    text_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    text_->setTabChangesFocus(true);
    text_->setOpenLinks(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName("howToPlayClose");
    close->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    resize(640, 560);
}

QString HowToPlayWindow::document(const QString& keys)
{
    // The catalogue names its language's text; a language without one reads English.
    const QString language = tr("en", "the language of How to Play's text: its file is how-to-play.<this>.md");
    QString text = readResource(":/help/how-to-play." + language + ".md");
    if (text.isEmpty())
        text = readResource(":/help/how-to-play.en.md");
    return text.replace("{keys}", keyList(keys));
}

void HowToPlayWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    text_->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace game
