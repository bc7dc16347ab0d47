// SPDX-License-Identifier: MIT
// The program's catalogue and Qt's own, for the player's language.
#include "ui/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QtGlobal>

namespace {

// Qt lays a program out right to left where this text is translated to "RTL"; every catalogue
// of the program says which direction its language reads, so that Qt's catalogue does not
// decide it alone.
[[maybe_unused]] const char* const kLayoutDirection[] = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

int translatedCount = 0;

// "de-DE" as the catalogues' files name it: "de_DE".
QString FileLanguage(QString language)
{
    return language.replace(u'-', u'_');
}

bool IsEnglish(const QString& language)
{
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en_")) ||
           language == QLatin1String("C") || language == QLatin1String("POSIX");
}

}  // namespace

QString TranslateCount(const char* context, const char* source, int n)
{
    QString text = QCoreApplication::translate(context, source, nullptr, n);
    // Below zero Qt leaves %n as it is, and the catalogue gives its first form.
    if (n < 0) {
        text.replace(QLatin1String("%Ln"), QLocale().toString(n));
        text.replace(QLatin1String("%n"), QString::number(n));
    }
    return text;
}

Translations::Translations(const QStringList& languages)
{
    // "de_AT" finds flipsy_de, as QTranslator drops the territory where it has to.
    const QString name = QStringLiteral("flipsy_");
    for (const QString& asked : languages) {
        const QString language = FileLanguage(asked);
        if (IsEnglish(language))
            break;
        if (program_.load(name + language, QStringLiteral(":/i18n"))) {
            language_ = QFileInfo(program_.filePath()).completeBaseName().mid(name.size());
            break;
        }
    }
    if (language_.isEmpty())
        return;
    // Searched in the reverse order of installing: the program's own, with its direction, first.
    if (qt_.load(QStringLiteral("qtbase_") + language_, qtCatalogueFolder()))
        QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&program_);
    ++translatedCount;
}

Translations::~Translations()
{
    if (language_.isEmpty())
        return;
    QCoreApplication::removeTranslator(&program_);
    QCoreApplication::removeTranslator(&qt_);
    --translatedCount;
}

bool Translations::programTranslated()
{
    return translatedCount > 0;
}

QString Translations::qtCatalogueFolder()
{
#if defined(Q_OS_WIN)
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}
