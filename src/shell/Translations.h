#pragma once

#include <QLocale>
#include <QTranslator>

namespace game {

// The desktop's language: the first of LANGUAGE's languages, else that of LC_ALL,
// LC_MESSAGES or LANG, the first set; English where these say "C".
QLocale desktopLocale();

// The game's texts, and Qt's own (the boxes' buttons, the command line's help),
// in the language of a locale. A language with no catalogue gets English. Only
// what is shown and said is translated: what goes over the wire never passes
// through here.
class Translations {
public:
    explicit Translations(const QLocale& locale = desktopLocale());
    ~Translations();

    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Into the application object that exists now (each new one needs it again).
    void install();
    void remove();

private:
    QTranslator english_; // the English plural forms, under any other language
    QTranslator game_;
    QTranslator qt_;
};

} // namespace game
