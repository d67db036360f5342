#pragma once

#include <QList>
#include <QLocale>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>

class CCacheData;
class CCommandManager;
class CRemoteAccessFactory;
class CSmsMediatorManager;
class IApplicationObjects;
class IMessageBoxInterface;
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
    // The logger's properties file, in the application directory.
    static QString loggerPropertiesPath();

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
    // The locale whose names of days are those of the console's language:
    // the console's locale, but for Russian, whose texts are translated while
    // its locale stays English (United Kingdom).
    static QLocale getLanguageNamesLocale();
    // The codes a language may be given by: English and those with a
    // translation ("en", "de", ..., "ru").
    static QStringList getLanguageCodes();
    // Whether the text is one of those codes or a language name the
    // conversion knows ("German", ...): letter case counts.
    static bool isKnownLanguage(const QString &language);

    static QString m_applicationLanguage;
    static QLocale m_applicationLocate;
    static QTranslator *m_translator;
    // Start-up settings (CApplicationSettings.cpp).
    //
    // The settings map of one run, with the keys "host", "port", "lang",
    // "qss", "version", "resolution", "windowState" and "noWindowButton",
    // built from the program's arguments or, when there are none besides the
    // program's name, from the settings file. The settings file is brought up
    // to date on the way, in one write: at once, or, with toStore given, by
    // the caller, to whom the keys to set ("group/key") and their texts are
    // given there. Needs the Qt application object.
    static QMap<QString, QString> initializeApplicationSettings(QMap<QString, QString> *toStore);
    // The same over a given argument list (the program's name first).
    static QMap<QString, QString> initializeApplicationSettings(const QStringList &arguments,
                                                               QMap<QString, QString> *toStore = nullptr);
    // The main window's placement read from the settings file at the start of
    // the run: a null rectangle and 2 (maximised) when it was not read.
    static QRect getApplicationGeometry();
    static int getApplicationWindowStates();

    static QRect m_applicationGeometry;
    static int m_applicationWindowStates;

    // The status cache (CApplicationCache.cpp): created once by the start
    // routine and kept for the whole process, across restarts.
    static CCacheData *m_cache;
    // Empties the cached product information; nothing while there is no cache.
    static void initializeProductInfo();

    // The long-lived objects of the other layers and the restart request.
    // The start routine builds the keeper of those objects and installs it
    // here before init (not owned: it lives as long as the process); init,
    // cleanUp and destroyInstances reach the other layers only through it and
    // leave them alone while none is installed.
    static void setApplicationObjects(IApplicationObjects *objects);
    //
    // Builds or keeps, in this order: logging, the status cache (once), the
    // remote-access factory for host and port (once), the command manager
    // (once) with its engine started, and a new mediator manager (every run).
    static void init(const QString &host, int port);
    // Stops and deletes the command engine, when there is a command manager.
    static void cleanUp();
    // The start of cleanUp that never blocks the GUI thread: the engine is
    // told to stop and the request under way is broken off; cleanUpReady()
    // says when cleanUp would no longer wait for the worker.
    static void beginCleanUp();
    static bool cleanUpReady();
    // Deletes the status cache, the remote-access factory, the mediator
    // manager and the command manager.
    static void destroyInstances();

    // Set when the run ends to start a new one (a language change).
    static void setRestartValue(bool restart);
    static bool getRestartValue();

    // The message box of the layers above (CApplicationMessageBox.cpp),
    // installed by the start routine; not owned. Without one a box is only
    // logged and answered with an empty text, as if closed by its cross.
    static void setMessageBoxInterface(IMessageBoxInterface *messageBox);
    static IMessageBoxInterface *getMessageBoxInterface();
    static QString showMessageBox(const QString &title, const QString &message,
                                  const QList<QString> &buttonTexts, int type);

    static IMessageBoxInterface *m_messageBox;
    static CRemoteAccessFactory *m_accessManager;
    static CCommandManager *m_cmdManager;
    static CSmsMediatorManager *m_smsMediator;
    static bool m_restartValue;

private:
    static IApplicationObjects *m_applicationObjects;
};
