// SPDX-License-Identifier: MIT
// The program's catalogue and Qt's own, for the player's language.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// source translated in context in its plural form for n, with %n (or %Ln) filled in: as
// QCoreApplication::translate does it, and for a negative n too (the entries hold any count
// typed), which takes the first form. source is marked with QT_TRANSLATE_N_NOOP.
QString TranslateCount(const char* context, const char* source, int n);

// Installs, for the first language of languages that the program has a catalogue for, that
// catalogue and Qt's own catalogue of the same language (Qt's buttons, menus and accessible
// action names); English, or a language met before any catalogue, loads none. The languages are
// the desktop's, as Qt reads them (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG; Windows' display
// language). The application's layout direction follows the catalogue, as Qt has it. The
// catalogues are removed again when it goes.
class Translations {
public:
    explicit Translations(const QStringList& languages);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language of the catalogue loaded, as its file names it ("de", "pt_BR"), or empty for
    // English.
    QString language() const { return language_; }

    // Whether a Translations has the program's catalogue installed: the window then words its
    // report itself rather than in the search's own English lines.
    static bool programTranslated();

    // Where Qt's own catalogues are: Qt's translations folder, or on Windows the folder
    // "translations" beside the program, where the packages put them.
    static QString qtCatalogueFolder();

private:
    QTranslator program_;
    QTranslator qt_;
    QString language_;
};
