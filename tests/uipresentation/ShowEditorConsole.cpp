/*
 * Drives the show editor of a running console against the simulator. Seeding builds show documents
 * with the console's own generator and adds them straight to the simulator's state; the moves then
 * act on the page's real widgets. Seeding has to agree with the count given to open(), which waits
 * for exactly that many listed shows. A step that fails returns false or null. FullSettingsFolder
 * and NotificationSpy change the surroundings on construction and undo their folder swap or event
 * filter on destruction.
 */
#include "ShowEditorConsole.h"

#include "CCentralWidget.h"
#include "CClipItem.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomCplItemModel.h"
#include "CCustomPlaylistView.h"
#include "CCustomShowItemModel.h"
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CPlayListEditorWidget.h"
#include "CPlayListWidget.h"
#include "CSettingsStore.h"
#include "CShowBrowserCplWidget.h"
#include "CShowBrowserShowWidget.h"
#include "CShowBrowserWidget.h"
#include "CShowDetailedInformation.h"
#include "CShowEditorWidget.h"
#include "CShowGenerator.h"
#include "CSimStateData.h"
#include "CSimulator.h"
#include "CUtil.h"
#include "ConsoleHarness.h"
#include "DropDelivery.h"
#include "PageIndexes.h"
#include "SimTestClient.h"

#include <QDir>
#include <QDrag>
#include <QSignalSpy>
#include <QFileInfo>
#include <QEvent>
#include <QTest>

#include <memory>

namespace PendrelTest::ShowEditorConsole {

namespace {

CSimComposition composition(const std::string &id, const std::string &title, const std::string &kind)
{
    CSimComposition cpl;
    cpl.id = id;
    cpl.title = title;
    cpl.contentKind = kind;
    // The same length that showDocument() gives each clip.
    cpl.durationInMilliseconds = 60000;
    return cpl;
}

// A show of those compositions, as the issuer saves it.
std::string showDocument(const QString &id, const QString &title, const QStringList &ids, const QString &issuer,
    const QString &issueDate)
{
    CShowDetailedInformation show;
    show.setId(id);
    show.setContentTitleText(title);
    show.setIssuer(issuer);
    show.setIssueDate(issueDate);
    // The key is the clip's place in the show, from 0. A clip has its id as title too and the kind
    // "feature" whatever its composition is, so the trailer's clip is titled "cpl-trailer".
    for (int key = 0; key < ids.size(); ++key) {
        CClipItem clip;
        clip.setId(ids.at(key));
        clip.setTitle(ids.at(key));
        clip.setClipType(ClipType::CplClip);
        clip.setDurationInMilliSeconds(60000);
        clip.setKind(QStringLiteral("feature"));
        show.addClipItem(key, clip);
    }
    QString text;
    CShowGenerator().generateShow(&show, text);
    return text.toStdString();
}

// "Evening": the seed's feature and trailer, and the extra clips, as the
// issuer saves it.
std::string eveningDocument(const QStringList &extraClips, const QString &issuer, const QString &issueDate)
{
    // Extra clips come last: one extra id gives three clips with the keys 0, 1 and 2.
    const QStringList ids = QStringList {QStringLiteral("cpl-feature"), QStringLiteral("cpl-trailer")} + extraClips;
    return showDocument(QStringLiteral("show-evening"), QStringLiteral("Evening"), ids, issuer, issueDate);
}

} // namespace

bool seedEvening(ConsoleHarness &console)
{
    // access() hands back the lambda's result, which tells only whether the show was added.
    return console.sim().state().access([](CSimStateData &data) {
        data.content.putComposition(composition("cpl-feature", "Feature", "feature"));
        data.content.putComposition(composition("cpl-trailer", "Trailer", "trailer"));
        const std::string evening = eveningDocument({}, QStringLiteral("Pendrel"), QString());
        return data.content.addShowDocument(evening, 0) == SimResult::Success;
    });
}

bool seedShow(ConsoleHarness &console, const QString &id, const QString &title, const QStringList &clips)
{
    // Only the show is added here. The compositions its clips name have to come from seedEvening()
    // or the test itself.
    const std::string document = showDocument(id, title, clips, QStringLiteral("Pendrel"), QString());
    return console.sim().state().access(
        [&](CSimStateData &data) { return data.content.addShowDocument(document, 0) == SimResult::Success; });
}

CShowEditorWidget *open(ConsoleHarness &console, const QString &user, const QString &password, int listedShows)
{
    if (!console.login(user, password) || !console.waitForStatusAnswered())
        return nullptr;
    // A show kept at an earlier session is read off the GUI thread after
    // the first status: opened (or told) once the read has ended.
    if (!QTest::qWaitFor([&console] { return !console.window()->isReadingKeptShow(); }, ConsoleHarness::WaitMs))
        return nullptr;
    return showEditorPage(console, listedShows);
}

CShowEditorWidget *showEditorPage(ConsoleHarness &console, int listedShows)
{
    // Looked up before the click: a page that is absent or of another type ends the call with
    // nothing pressed.
    auto *page = qobject_cast<CShowEditorWidget *>(console.pages()->page(smsConstants::show_editor_widget_index));
    if (!page || !console.click(QStringLiteral("m_showEditorButton"))
        || !console.waitForPage(smsConstants::show_editor_widget_index))
        return nullptr;
    CShowBrowserWidget *browser = page->getCShowBrowserWidget();
    const bool filled = QTest::qWaitFor(
        [browser, listedShows] {
            // The Shows list must match exactly, so one show too many also runs into the timeout
            // and gives null. The Clips list needs at least the two seeded compositions.
            return browser->getShowListWidget()->view()->model()->rowCount() == listedShows
                && browser->getCplListWidget()->view()->model()->rowCount() >= 2;
        },
        ConsoleHarness::WaitMs);
    return filled ? page : nullptr;
}

bool dragComposition(CShowEditorWidget *page, const QString &id)
{
    CCustomView *list = page->getCShowBrowserWidget()->getCplListWidget()->view();
    // Searches from the first row down, children included, and stops at the first exact id. An
    // empty list gives no match.
    const QModelIndexList found = list->model()->match(list->model()->index(0, CCustomCplItemModel::IdColumn),
        Qt::DisplayRole, id, 1, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        return false;
    // Made current first, as prepareDrag() is not told which row to take.
    list->setCurrentIndex(found.first());
    // The list's own drag, delivered without running it.
    std::unique_ptr<QDrag> drag(list->prepareDrag());
    if (!drag)
        return false;
    CCustomPlaylistView *playlist = page->getCPlayListEditorWidget()->getCPlayListWidget()->view();
    playlist->setCurrentIndex(QModelIndex());
    // In a viewport of 400 by 300 this is (200, 295). It lies below the last row only while the
    // rows leave the bottom of the viewport free.
    const QPoint below(playlist->viewport()->width() / 2, playlist->viewport()->height() - 5);
    return deliverDrop(playlist->viewport(), drag->mimeData(), below);
}

bool chooseMenuEntry(ConsoleHarness &console, CPlayListEditorWidget *tab, const QString &objectName)
{
    if (!console.click(QStringLiteral("m_showButton")))
        return false;
    // Not waited for: the menu has to be visible by the time the click returns.
    auto *menu = tab->findChild<CCustomContextMenu *>(QStringLiteral("m_editorContextMenu"));
    if (!menu || !menu->isVisible())
        return false;
    auto *entry = menu->findChild<CCustomContextMenuAction *>(objectName);
    // A hidden or disabled entry counts as a failure, so a test cannot choose what the operator
    // could not.
    if (!entry || !entry->isVisible() || !entry->isEnabled())
        return false;
    entry->click();
    return true;
}

bool selectListedShow(CShowEditorWidget *page, const QString &id)
{
    CCustomView *shows = page->getCShowBrowserWidget()->getShowListWidget()->view();
    const QModelIndexList found = shows->model()->match(shows->model()->index(0, CCustomShowItemModel::IdColumn),
        Qt::DisplayRole, id, 1, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        return false;
    // Only moves the selection; the playlist is left alone until editSelectedShow().
    shows->setCurrentIndex(found.first());
    return true;
}

bool editSelectedShow(CShowEditorWidget *page)
{
    // The entry is pressed without opening its menu, so only its enabled state is checked, not its
    // visibility. True means pressed, not that the show has been loaded; editListedShow() waits
    // for that.
    auto *edit = page->getCShowBrowserWidget()->getShowListWidget()->findChild<CCustomContextMenuAction *>(
        QStringLiteral("contextMenuActionEdit"));
    if (!edit || !edit->isEnabled())
        return false;
    edit->click();
    return true;
}

bool editListedShow(CShowEditorWidget *page, const QString &id)
{
    if (!selectListedShow(page, id))
        return false;
    // The spy exists before the click, but wait() counts only a signal that comes after it starts.
    // This relies on the playlist taking the show in a later turn of the event loop, not within
    // the click.
    QSignalSpy loaded(page->getCPlayListEditorWidget()->getCPlayListWidget(), &CPlayListWidget::signalShowDroppedOnTab);
    return editSelectedShow(page) && loaded.wait(ConsoleHarness::WaitMs);
}

QStringList storedIds(ConsoleHarness &console, const std::string &title)
{
    QStringList ids;
    // Read from the simulator, not from the page. Two shows of one title give two ids, and an
    // unknown title gives an empty list.
    console.sim().state().access([&](CSimStateData &data) {
        for (const CSimShow &show : data.content.shows().items()) {
            if (show.summary.title == title)
                ids.append(QString::fromStdString(show.id()));
        }
    });
    return ids;
}

QString shownTitle(const QString &title)
{
    // The limit has to stay in step with the tab's own, or long titles compare unequal.
    return CUtil::getElidedText(title, 40);
}

NotificationSpy::NotificationSpy()
{
    CNotificationManager *manager = CNotificationManager::instance();
    // A popup already visible would get no Show event when shown again, so it is hidden first. The
    // filter goes in last and counts from there.
    manager->slotHide();
    CMainWindow::getInstance()->activateWindow();
    m_popup = manager->persistentNotification();
    m_popup->installEventFilter(this);
}

NotificationSpy::~NotificationSpy()
{
    // Null once the popup has been deleted; there is no filter left to remove then.
    if (m_popup)
        m_popup->removeEventFilter(this);
}

bool NotificationSpy::eventFilter(QObject *watched, QEvent *event)
{
    // Sent when the popup goes from hidden to shown, so a new text in a visible popup is not
    // counted. The base class returns false, and the popup still gets its event.
    if (event->type() == QEvent::Show)
        ++m_shown;
    return QObject::eventFilter(watched, event);
}

bool otherConsoleSavesEvening(ConsoleHarness &console, const QStringList &extraClips)
{
    SimTestClient other(console.port());
    if (other.login("admin", ConsoleHarness::AdminPassword).result != 0)
        return false;
    _ns1__AddShow request;
    // The same id and title as the seeded show, so the save meets the "Evening" already there.
    request.data = eveningDocument(
        extraClips, QStringLiteral("Other console"), QStringLiteral("2026-12-15T09:00:00+00:00"));
    _ns1__AddShowResponse response;
    // Both the transport and the server's own result must be good. The logout follows either way,
    // so a refused save leaves no session open.
    const bool saved
        = other.call(&soap_call___ns1__AddShow, request, response) == SOAP_OK && response.AddShowResult == 0;
    other.logout();
    return saved;
}

// The second path is built from the first, which therefore has to stay declared before it.
// "/tmp/conf" is put aside as "/tmp/conf.aside", next to it.
FullSettingsFolder::FullSettingsFolder()
    : m_folder(QFileInfo(CSettingsStore::filePath()).absolutePath())
    , m_aside(m_folder + QStringLiteral(".aside"))
{
    // Checked before the folder is touched, so a machine without such a file system keeps its
    // settings as they are.
    if (!m_disk.isMounted()) {
        m_error = m_disk.error();
        return;
    }
    // The folder is made if absent, since the rename needs one, and its name must be free for the
    // link.
    if (!QDir().mkpath(m_folder) || !QDir().rename(m_folder, m_aside)) {
        m_error = QStringLiteral("cannot put %1 aside").arg(m_folder);
        return;
    }
    const QDir aside(m_aside);
    // Copied before fill(), after which nothing more would fit. Files directly in the folder are
    // taken, hidden ones too, but no subfolders.
    for (const QString &name : aside.entryList(QDir::Files | QDir::Hidden))
        QFile::copy(aside.filePath(name), QDir(m_disk.path()).filePath(name));
    if (!QFile::link(m_disk.path(), m_folder)) {
        m_error = QStringLiteral("cannot link %1 to %2").arg(m_folder, m_disk.path());
        return;
    }
    m_ready = m_disk.fill();
    if (!m_ready)
        m_error = QStringLiteral("the small file system could not be filled");
}

FullSettingsFolder::~FullSettingsFolder()
{
    // The folder put aside is the sign that there is something to restore, not m_ready: a
    // constructor that stopped at the link or at the filling is undone as well.
    if (!QFileInfo::exists(m_aside))
        return;
    // Removes the link, not what it points to, and frees the name for the rename. The members are
    // destroyed after this body, so the link goes before the small file system does.
    QFile::remove(m_folder);
    QDir().rename(m_aside, m_folder);
}

} // namespace PendrelTest::ShowEditorConsole
