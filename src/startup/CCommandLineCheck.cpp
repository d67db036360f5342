/*
 * Decides from the raw arguments whether the console starts, and prepares the text to print if it
 * does not. The check looks for a help request first and then for the language option, whose value
 * is compared with the codes CApplication knows. Nothing is printed here: the caller gets the text
 * in out or err and acts on the outcome.
 */
#include "CCommandLineCheck.h"

#include "CApplication.h"

namespace {

// The value of the first argument that is the language option, as the
// start-up settings read it; false when the option is not given or has no
// value.
bool languageValue(const QStringList &arguments, QString &value)
{
    // Index 0 is the program's name. The first language option decides; later ones are not looked
    // at.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) != QLatin1String("--language") && arguments.at(i) != QLatin1String("-l"))
            continue;
        if (i + 1 >= arguments.size())
            return false;
        // Taken as it stands, even if it looks like an option: "--language --port" gives "--port".
        value = arguments.at(i + 1);
        return true;
    }
    return false;
}

} // namespace

CCommandLineCheck::Outcome CCommandLineCheck::check(const QStringList &arguments, QString &out, QString &err)
{
    const QString program = arguments.isEmpty() ? QStringLiteral("pendrel") : arguments.first();
    // Help wins over a bad language, wherever it stands after the program's name.
    if (arguments.mid(1).contains(QStringLiteral("--help"))) {
        out = helpText(program);
        return Outcome::HelpShown;
    }
    QString language;
    // An empty value leaves the stored language in force, as before.
    if (languageValue(arguments, language) && !language.isEmpty() && !CApplication::isKnownLanguage(language)) {
        // One arg call with all three texts replaces the markers in a single pass, so a "%2" typed
        // by the operator is not expanded.
        err = QStringLiteral("%1: unknown language \"%2\"; --language takes one of: %3\n")
                  .arg(program, language, CApplication::getLanguageCodes().join(QStringLiteral(", ")));
        return Outcome::Refused;
    }
    return Outcome::Run;
}

QString CCommandLineCheck::helpText(const QString &program)
{
    const QString codes = CApplication::getLanguageCodes().join(QStringLiteral(", "));
    return QStringLiteral("Usage: %1 [options]\n"
                          "Options:\n"
                          "  --host, -h HOST             the media server's host\n"
                          "  --port, -p PORT             the media server's port\n"
                          "  --language, -l CODE         the console's language: %2\n"
                          "  --qss, -q FILE              a style sheet (a .qss file)\n"
                          "  --resolution, -r WxH        the main window's size, centred\n"
                          "  --windowState, -ws STATE    the main window's state (Qt::WindowState bits)\n"
                          "  --noWindowButton, -nwb      no minimise and maximise buttons\n"
                          "  --version, -v               print the version and end\n"
                          "  --help                      print these options and end\n"
                          "Without options the settings file gives every value.\n")
        .arg(program, codes);
}
