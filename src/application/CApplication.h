#pragma once

#include <QLocale>
#include <QString>

class QTranslator;

// The application object: a holder of the program's long-lived objects and
// process-wide values, as static members. It is never instantiated.
class CApplication
{
public:
    CApplication() = delete;

    // Stores the application directory; a non-empty path gets a trailing "/".
    static void setApplicationPath(const QString &path);
    static QString getApplicationPath();

    // The application directory for this run: the value of the environment
    // variable PENDREL_APP_DIR when it is set and not empty (tests, demo),
    // otherwise "/home/kvrn/sms/" followed by the executable's file name.
    static QString defaultApplicationPath(const QString &executableName);

    static QString m_strApplicationPath;

    // Language, locale and application font. A language is given by its
    // English name or its code; the translation of a code is the resource
    // ":/translations/<code>".
    static QString loadLanguageSettings(const QString &language);
    static QString convertToShortLanguageName(const QString &language);
    static void setApplicationFont(const QString &code);
    static void loadLocaleSettings(const QString &code);
    static QString getApplicationLanguage();
    static QLocale getApplicationLocale();

    static QString m_applicationLanguage;
    static QLocale m_applicationLocate;
    static QTranslator *m_translator;
};
