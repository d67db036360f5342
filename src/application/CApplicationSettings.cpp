// Start-up settings of the application object: command line and settings file.
#include "CApplication.h"
#include "CUtil.h"
#include "CVersionApp.h"

#include <QCoreApplication>

// Filled by readFromSettingsFile. The command line path touches neither this nor the window
// states, so after such a start both still hold what they held before.
QRect CApplication::m_applicationGeometry;
int CApplication::m_applicationWindowStates = 2; // Qt::WindowMaximized

namespace {

// An option of the command line: an argument that equals its long or its
// short form exactly. An option with a value takes the following argument,
// whatever it is; when there is none, the option counts as not given.
struct CommandLineOption
{
    const char *longForm;
    const char *shortForm;
    bool takesValue;
};

class CommandLine
{
public:
    explicit CommandLine(const QStringList &arguments)
        : m_arguments(arguments)
    { }

    // Whether the option is given, and its value when it takes one.
    bool find(const CommandLineOption &option, QString *value = nullptr) const
    {
        // Starts at 1 because argument 0 is the program name. A value is compared with the option
        // names like any other argument: in "--host -p 80" the host becomes "-p" and the port is
        // still found as "80".
        for (qsizetype i = 1; i < m_arguments.size(); ++i) {
            const QString &argument = m_arguments.at(i);
            if (argument != QLatin1String(option.longForm) && argument != QLatin1String(option.shortForm))
                continue;
            // The first matching argument counts.
            if (!option.takesValue)
                return true;
            // The value is left untouched here, so what the caller had put into it survives.
            if (i + 1 >= m_arguments.size())
                return false;
            if (value)
                *value = m_arguments.at(i + 1);
            return true;
        }
        return false;
    }

private:
    QStringList m_arguments;
};

const CommandLineOption kHostOption {"--host", "-h", true};
const CommandLineOption kPortOption {"--port", "-p", true};
const CommandLineOption kLanguageOption {"--language", "-l", true};
const CommandLineOption kQssOption {"--qss", "-q", true};
const CommandLineOption kVersionOption {"--version", "-v", false};
const CommandLineOption kResolutionOption {"--resolution", "-r", true};
const CommandLineOption kWindowStateOption {"--windowState", "-ws", true};
const CommandLineOption kNoWindowButtonOption {"--noWindowButton", "-nwb", false};

struct StartupSettings
{
    // The initial values are the results for options not given; the read functions only overwrite
    // what they find.
    QString host = CUtil::defaultHost();
    int port = CUtil::defaultPort();
    QString language;
    QString styleSheet;
    QString version;
    QString resolution;
    // Stays -1 without the option, which keeps "not given" apart from a state of 0. Text that is
    // not a number also ends as 0, since toInt returns 0 when it fails.
    int windowState = -1;
    int noWindowButton = 0;
    // What the settings file is brought up to date with.
    CSettingsStore::Change store;

    // Only notes the change in memory; initializeApplicationSettings decides at the end whether it
    // is saved or handed out. A second call with the same key replaces the first value.
    void keep(const char *key, const QString &value) { store.set.insert(QLatin1String(key), value); }

    QMap<QString, QString> toMap() const
    {
        // Every key is present whether its option was given or not, so a reader finds an empty
        // text or the default instead of a missing entry.
        return {{QStringLiteral("host"), host}, {QStringLiteral("port"), QString::number(port)},
            {QStringLiteral("lang"), language}, {QStringLiteral("qss"), styleSheet},
            {QStringLiteral("version"), version}, {QStringLiteral("resolution"), resolution},
            {QStringLiteral("windowState"), QString::number(windowState)},
            {QStringLiteral("noWindowButton"), QString::number(noWindowButton)}};
    }
};

// Takes host and port from a stored "host:port" entry. An entry without a
// port keeps the port given; an empty host becomes the default host.
void applyHostEntry(const QString &entry, StartupSettings &settings)
{
    QString host;
    QString port;
    // The port is assigned only when the entry had one. The host is assigned in both cases, so a
    // host set earlier does not survive this call.
    if (CUtil::splitHostEntry(entry, host, port))
        settings.port = port.toInt();
    settings.host = host.isEmpty() ? CUtil::defaultHost() : host;
}

bool isAcceptableStyleSheet(const QString &path)
{
    // Judges the text alone and does not open the file. The comparison is case-sensitive:
    // "dark.qss" passes, "dark.QSS" does not.
    return path.endsWith(QLatin1String(".qss")) || path == QLatin1String(CUtil::DefaultStyleSheet);
}

void readFromSettingsFile(StartupSettings &settings)
{
    // The file holds host and port as one entry, so it is read into a local text and split by
    // applyHostEntry afterwards. The read has to come before addSettings, which is given the
    // values just read.
    QString hostEntry;
    CUtil::readSettings(hostEntry, settings.styleSheet, settings.language,
        CApplication::m_applicationGeometry, CApplication::m_applicationWindowStates);
    applyHostEntry(hostEntry, settings);
    // Stores the defaults that were missing; the host entry is left alone.
    CUtil::addSettings(settings.store, settings.styleSheet, settings.language, CApplication::m_applicationGeometry,
                       CApplication::m_applicationWindowStates);
}

QString defaultHostEntry(int port)
{
    return CUtil::joinHostEntry(CUtil::defaultHost(), QString::number(port));
}

void readHostAndPort(const CommandLine &commandLine, StartupSettings &settings)
{
    QString hostValue;
    QString portValue;
    // Both options are looked up before either is used, because the port given also goes into the
    // fallback host entry below.
    const bool hostGiven = commandLine.find(kHostOption, &hostValue);
    const bool portGiven = commandLine.find(kPortOption, &portValue);
    // With a host but no port on the command line, the stored entry is not read at all, so a port
    // stored there is not combined with the new host: the port stays the default.
    if (hostGiven) {
        // Used unchanged: the endpoint is checked where it is built.
        settings.host = hostValue;
    } else {
        // Matters only for the fallback entry. With "--port 9000" and no host, that entry is the
        // default host joined with 9000.
        const int storedDefaultPort = portGiven ? portValue.toInt() : CUtil::defaultPort();
        applyHostEntry(
            CUtil::readSettingOption(CUtil::HostDefaultKey, defaultHostEntry(storedDefaultPort)), settings);
    }
    // Has to come last, so that the port given wins over the one from the stored entry: a stored
    // port of 8080 with "--port 9000" is first set to 8080 and then to 9000.
    if (portGiven)
        settings.port = portValue.toInt();
}

void readLanguage(const CommandLine &commandLine, StartupSettings &settings)
{
    // The value goes straight into the settings. An empty language still counts as given and is
    // used for this run, but it is not kept for the file.
    if (commandLine.find(kLanguageOption, &settings.language)) {
        if (!settings.language.isEmpty())
            settings.keep(CUtil::LanguageKey, settings.language);
        return;
    }
    settings.language
        = CUtil::readSettingOption(CUtil::LanguageKey, QString::fromLatin1(CUtil::DefaultLanguage));
    // The default may be the fallback of the read above or a stored value equal to it; the two
    // look the same here. Keeping it is right for both: it adds the missing entry or repeats the
    // one there.
    if (settings.language == QLatin1String(CUtil::DefaultLanguage))
        settings.keep(CUtil::LanguageKey, settings.language);
}

void readStyleSheet(const CommandLine &commandLine, StartupSettings &settings)
{
    QString value;
    // A style sheet that is refused is treated as not given: the stored one or the default is
    // used, and the refused path is not kept.
    if (commandLine.find(kQssOption, &value) && isAcceptableStyleSheet(value)) {
        settings.styleSheet = value;
        settings.keep(CUtil::StyleSheetKey, settings.styleSheet);
        return;
    }
    settings.styleSheet
        = CUtil::readSettingOption(CUtil::StyleSheetKey, QString::fromLatin1(CUtil::DefaultStyleSheet));
    // The same rule as for the language: only the default is kept, as another value can only have
    // come from the stored setting.
    if (settings.styleSheet == QLatin1String(CUtil::DefaultStyleSheet))
        settings.keep(CUtil::StyleSheetKey, settings.styleSheet);
}

void readFromCommandLine(const CommandLine &commandLine, StartupSettings &settings)
{
    readHostAndPort(commandLine, settings);
    readLanguage(commandLine, settings);
    readStyleSheet(commandLine, settings);
    if (commandLine.find(kVersionOption))
        settings.version = CVersionApp::getVersion();
    // The result is not needed: without the option the resolution stays empty.
    commandLine.find(kResolutionOption, &settings.resolution);
    QString windowState;
    if (commandLine.find(kWindowStateOption, &windowState))
        settings.windowState = windowState.toInt();
    if (commandLine.find(kNoWindowButtonOption))
        settings.noWindowButton = 1;
}

} // namespace

QMap<QString, QString> CApplication::initializeApplicationSettings(QMap<QString, QString> *toStore)
{
    return initializeApplicationSettings(QCoreApplication::arguments(), toStore);
}

QMap<QString, QString> CApplication::initializeApplicationSettings(const QStringList &arguments,
                                                                  QMap<QString, QString> *toStore)
{
    StartupSettings settings;
    // Only the program name means a start without options. One argument is enough for the other
    // path, even an unknown one; the geometry and window states are then not read from the file.
    if (arguments.size() <= 1)
        readFromSettingsFile(settings);
    else
        readFromCommandLine(CommandLine(arguments), settings);
    // A caller that passes a map takes over the saving: its old content is replaced, by an empty
    // map if there is nothing to store, and nothing is written here.
    if (toStore)
        *toStore = settings.store.set;
    else if (!settings.store.set.isEmpty())
        CSettingsStore::save(settings.store);
    return settings.toMap();
}

QRect CApplication::getApplicationGeometry()
{
    return m_applicationGeometry;
}

int CApplication::getApplicationWindowStates()
{
    return m_applicationWindowStates;
}
