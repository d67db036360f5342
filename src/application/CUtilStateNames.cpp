// State and role names of CUtil, and its fixed HTML notes.
#include "CUtil.h"

#include <QCoreApplication>

namespace {

// The text of a table entry indexed by the enumerator's number, translated
// in the context "QObject"; fallback for a number outside the table.
template <typename Enum, size_t N>
QString translatedName(const char *const (&names)[N], Enum value, const char *fallback)
{
    // N comes from the array itself, so the bound follows the table. The texts must be marked with
    // QT_TRANSLATE_NOOP, because translate() gets a variable here and Qt's translation tools
    // collect only marked literals.
    const int index = toInt(value);
    const char *name = index >= 0 && index < int(N) ? names[index] : fallback;
    return QCoreApplication::translate("QObject", name);
}

// A single space, not an empty string; translate() returns it unchanged when no translation exists
// for it.
const char *const NoText = " ";

// The position is the PlayerState number, here 0 to 12, so the entries must keep the enumerators'
// order.
const char *const PlayerStateNames[] = {
    QT_TRANSLATE_NOOP("QObject", "Cleared"),
    QT_TRANSLATE_NOOP("QObject", "Recovery pending"),
    QT_TRANSLATE_NOOP("QObject", "Recovery in progress..."),
    QT_TRANSLATE_NOOP("QObject", "Selection in progress..."),
    QT_TRANSLATE_NOOP("QObject", "Stopped"),
    QT_TRANSLATE_NOOP("QObject", "Playing"),
    QT_TRANSLATE_NOOP("QObject", "Paused"),
    QT_TRANSLATE_NOOP("QObject", "Positioning..."),
    QT_TRANSLATE_NOOP("QObject", "Preparing to play..."),
    QT_TRANSLATE_NOOP("QObject", "Preparing to stop..."),
    QT_TRANSLATE_NOOP("QObject", "Preparing to pause..."),
    QT_TRANSLATE_NOOP("QObject", "Preparing to resume..."),
    QT_TRANSLATE_NOOP("QObject", "Preparing to clear..."),
};

// Indexed by the same PlayerState numbers, but telling the way into the state: number 4 is
// "Stopped" in the table above and "Preparing to stop..." here. States without such a text hold
// NoText, which keeps the later entries in place.
const char *const PlayerTransitionNames[] = {
    QT_TRANSLATE_NOOP("QObject", "Preparing to clear..."),
    QT_TRANSLATE_NOOP("QObject", "Recovery pending..."),
    NoText,
    QT_TRANSLATE_NOOP("QObject", "Selection in progress..."),
    QT_TRANSLATE_NOOP("QObject", "Preparing to stop..."),
    QT_TRANSLATE_NOOP("QObject", "Preparing to play..."),
    QT_TRANSLATE_NOOP("QObject", "Preparing to pause..."),
    QT_TRANSLATE_NOOP("QObject", "Positioning..."),
    NoText,
    NoText,
    NoText,
    QT_TRANSLATE_NOOP("QObject", "Preparing to resume..."),
    NoText,
};

// The last entry, "None" at number 6, is a regular one; numbers outside 0 to 6 give "Unknown"
// instead.
const char *const IngestJobStateNames[] = {
    QT_TRANSLATE_NOOP("QObject", "Ingest pending"),
    QT_TRANSLATE_NOOP("QObject", "In progress..."),
    QT_TRANSLATE_NOOP("QObject", "Ingest complete"),
    QT_TRANSLATE_NOOP("QObject", "Failed"),
    QT_TRANSLATE_NOOP("QObject", "Aborted"),
    QT_TRANSLATE_NOOP("QObject", "Blocked"),
    QT_TRANSLATE_NOOP("QObject", "None"),
};

// Role names are shown as the server names them, untranslated.
const char *const UserRoleNames[] = {"Anonymous",  "Monitoring", "Projectionist", "Show manager",
                                     "Super user", "Administrator", "None"};

} // namespace

QString CUtil::getPlayerStateName(PlayerState state)
{
    return translatedName(PlayerStateNames, state, NoText);
}

QString CUtil::getPlayerTransitionStateName(PlayerState state)
{
    return translatedName(PlayerTransitionNames, state, NoText);
}

QString CUtil::getUserRole(UserRoles role)
{
    // A number outside the table gives a null QString, so a caller can tell it from the role shown
    // as "None". The lookup is done here since translatedName() would translate the name.
    const int index = toInt(role);
    constexpr int count = int(sizeof UserRoleNames / sizeof UserRoleNames[0]);
    return index >= 0 && index < count ? QString::fromLatin1(UserRoleNames[index]) : QString();
}

QString CUtil::getIngestJobStateStr(IngestJobState state)
{
    return translatedName(IngestJobStateNames, state, QT_TRANSLATE_NOOP("QObject", "Unknown"));
}

QString CUtil::getTextForContentPresent()
{
    // Only the sentence is translated, and its line break tag belongs to the source text: changing
    // it here breaks the link to existing translations.
    return QStringLiteral("<table class='tableStyle' cellspacing=0  cellpadding=0  border=0>"
                          "<tr> <td width=24 height=16><img src=:/images/okGreen></td>"
                          " <td width=50><font color=black>")
        + QCoreApplication::translate("QObject", "The content is<br>already present.")
        + QStringLiteral("</td></tr></table>");
}

QString CUtil::getTextForInvalidContent()
{
    // The leading closing tag for bold has no opening one in this text, so it acts on markup
    // placed before it.
    return QStringLiteral("</b><table cellspacing='10' width='100%'><tr> <td width=16 height=16>"
                          " <img src=:/images/redCross></td> <td><font color=black>")
        + QCoreApplication::translate("QObject", "Invalid content. Cannot be ingested.")
        + QStringLiteral("</td></tr></table>");
}

QString CUtil::getSchedulerDisabledText()
{
    return QStringLiteral("<table><tr><td valign=middle align=center><img width=32 height=32 "
                          "src=:/images/iconWarning></td><td valign=middle align=center>")
        + QCoreApplication::translate("QObject", "Scheduler is disabled") + QStringLiteral("</td></tr></table>");
}
