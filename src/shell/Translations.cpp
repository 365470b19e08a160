#include "shell/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace game {
namespace {

const QString kCatalogues = ":/i18n";

} // namespace

QLocale desktopLocale()
{
    // As gettext has it: a "C" locale asks for the untranslated texts, whatever
    // LANGUAGE says (LC_ALL=C gives English output for a bug report).
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

Translations::Translations(const QLocale& locale)
{
    (void)english_.load("harrowtide_en", kCatalogues);
    if (game_.load(locale, "harrowtide", "_", kCatalogues)) {
        // Qt's own texts in the game's language only: a window half in one
        // language and half in another helps nobody.
        const QString language = QFileInfo(game_.filePath()).baseName().section('_', 1);
        (void)qt_.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
}

Translations::~Translations()
{
    remove();
}

void Translations::install()
{
    if (!QCoreApplication::instance())
        return;
    // The last installed is asked first.
    QCoreApplication::installTranslator(&english_);
    QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&game_);
}

void Translations::remove()
{
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::removeTranslator(&game_);
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&english_);
}

} // namespace game
