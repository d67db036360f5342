#pragma once

// The show editor in the whole console: the test seed with the compositions
// "Feature" (cpl-feature) and "Trailer" (cpl-trailer) and the listed show
// "Evening" (show-evening, the feature then the trailer), the page opened by
// a user, and the operator's moves on it.
#include "SmallFileSystem.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <string>

class CPlayListEditorWidget;
class CShowEditorWidget;

namespace PendrelTest {

class ConsoleHarness;

namespace ShowEditorConsole {

// Puts the two compositions and "Evening" into the simulator.
bool seedEvening(ConsoleHarness &console);
// Puts a show of those compositions, in order, into the simulator.
bool seedShow(ConsoleHarness &console, const QString &id, const QString &title, const QStringList &clips);
// Logs the user in and opens the show editor with both lists filled (the
// Shows list with that many shows), once a kept show's read has ended;
// null when that failed.
CShowEditorWidget *open(ConsoleHarness &console, const QString &user, const QString &password,
    int listedShows = 1);
// After a login: the show editor opened with both lists filled (a kept
// show's read may still run); null when that failed.
CShowEditorWidget *showEditorPage(ConsoleHarness &console, int listedShows = 1);
// The composition's row of the Clips list dragged onto the playlist, below
// its last row.
bool dragComposition(CShowEditorWidget *page, const QString &id);
// The entry of the playlist's Show menu, chosen.
bool chooseMenuEntry(ConsoleHarness &console, CPlayListEditorWidget *tab, const QString &objectName);
// The listed show selected in the Shows list (the page's "Edit" then acts
// on it); false when it is not listed.
bool selectListedShow(CShowEditorWidget *page, const QString &id);
// "Edit" of the Shows list's menu on the selected show.
bool editSelectedShow(CShowEditorWidget *page);
// The listed show selected, edited, and waited for until the playlist took
// it; false when any of that failed.
bool editListedShow(CShowEditorWidget *page, const QString &id);
// The ids of the server's shows of that title.
QStringList storedIds(ConsoleHarness &console, const std::string &title);
// The tab's text for a show title.
QString shownTitle(const QString &title);
// Another console (a plain client of the simulator, logged in on its own
// connection) saves "Evening": the feature, the trailer and the extra
// compositions, under another issuer and date.
bool otherConsoleSavesEvening(ConsoleHarness &console, const QStringList &extraClips);

// The console's settings folder (its settings file, its kept show) on a
// small file system without a free byte while it lives: the folder is put
// aside and a link to the file system, holding a copy of its files, takes
// its place; all is put back at the end. isReady() is false, with the
// reason in error(), where no such file system can be made.
class FullSettingsFolder
{
public:
    FullSettingsFolder();
    ~FullSettingsFolder();
    FullSettingsFolder(const FullSettingsFolder &) = delete;
    FullSettingsFolder &operator=(const FullSettingsFolder &) = delete;
    bool isReady() const { return m_ready; }
    QString error() const { return m_error; }
    // Space again.
    bool makeRoom() { return m_disk.release(); }

private:
    SmallFileSystem m_disk;
    QString m_folder;
    QString m_aside;
    bool m_ready = false;
    QString m_error;
};

// Counts the shows of the console's persistent notification while it
// exists (shown only while the operator is in the window: the window is
// activated first).
class NotificationSpy : public QObject
{
public:
    NotificationSpy();
    ~NotificationSpy() override;
    int shown() const { return m_shown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The popup watched; asked of no manager at the end (a quit has
    // deleted the manager, and asking would attach a new one).
    QPointer<QObject> m_popup;
    int m_shown = 0;
};

} // namespace ShowEditorConsole
} // namespace PendrelTest
