#include "CPlayListEditorWidget.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CCredentialManager.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomInputDialog.h"
#include "CCustomMessageBox.h"
#include "CCustomMimeData.h"
#include "CCustomPushButton.h"
#include "CCustomShowItemModel.h"
#include "CKeptShowFile.h"
#include "CKeptShowWriter.h"
#include "CLogger.h"
#include "CMainStatus.h"
#include "CMainWindow.h"
#include "CModelFactory.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CPlayListEditorModel.h"
#include "CPlayListWidget.h"
#include "CReadFailureText.h"
#include "CShowConflictQuestion.h"
#include "CShowEditorWidget.h"
#include "CShowOpenFailurePanel.h"
#include "CUtil.h"
#include "ResultCode.h"

#include <QDateTime>
#include <QLocale>
#include <QPointer>

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabBar>

namespace {
constexpr int TabTitleWidth = 40;
// The server's answer to a request of a session that has ended.
constexpr int NotLoggedIn = 10509;
// The server's answer to a request for a show it does not hold.
constexpr int ContentNotFound = 10620;
// The Show menu opens left of and above the button's bottom-right corner.
const QPoint ShowMenuOffset(52, 10);
const QString ShowInfoFormat = QStringLiteral("CShowInfo");

// A tab's text is plain, but "&" marks a shortcut: doubled, it shows.
QString literalTabText(const QString &text)
{
    QString literal = text;
    return literal.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The operator logged in, as the last main status named them.
QString loggedInOperator()
{
    CMainStatus status;
    if (CApplication::m_cache)
        CApplication::m_cache->getMainStatus(status);
    return status.getCurrentUser().getName();
}

QPushButton *toolButton(const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

CPlayListEditorWidget::CPlayListEditorWidget(CShowEditorWidget *showEditorPage)
    : QTabWidget(showEditorPage)
    , m_showEditorPage(showEditorPage)
    , m_showTitle(tr("untitled"))
    , m_operatorName(loggedInOperator())
{
    setAcceptDrops(true);
    m_playListWidget = new CPlayListWidget(this);
    addTab(m_playListWidget, QIcon(QStringLiteral(":images/showTab.svg")), tr("untitled"));
    setTabTitle();

    m_tabCornerFrame = new QFrame(this);
    m_tabCornerFrame->setObjectName(QStringLiteral("m_tabCornerFrame"));
    m_deleteButton = toolButton(QStringLiteral("m_btnDelete"), m_tabCornerFrame);
    m_deleteButton->setToolTip(tr("Delete"));
    m_deleteButton->hide();
    m_selectButton = toolButton(QStringLiteral("m_btnSelectMultiple"), m_tabCornerFrame);
    m_selectButton->setToolTip(tr("Select"));
    m_selectButton->setCheckable(true);
    m_selectButton->setChecked(false);
    m_moveUpButton = toolButton(QStringLiteral("m_moveUpButton"), m_tabCornerFrame);
    m_moveUpButton->setIcon(QIcon(QStringLiteral(":images/dropUp.svg")));
    m_moveUpButton->setEnabled(false);
    m_moveDownButton = toolButton(QStringLiteral("m_moveDownButton"), m_tabCornerFrame);
    m_moveDownButton->setIcon(QIcon(QStringLiteral(":images/dropDown.svg")));
    m_moveDownButton->setEnabled(false);
    m_showButton = new CCustomPushButton(m_tabCornerFrame);
    m_showButton->setObjectName(QStringLiteral("m_showButton"));
    m_showButton->setText(tr("Show"));
    m_showButton->setIcon(QIcon(QStringLiteral(":images/contextMenuDropDown.svg")));
    auto *row = new QHBoxLayout(m_tabCornerFrame);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(m_deleteButton);
    row->addWidget(m_selectButton);
    row->addWidget(m_moveUpButton);
    row->addWidget(m_moveDownButton);
    row->addWidget(m_showButton);
    setCornerWidget(m_tabCornerFrame, Qt::TopRightCorner);

    createMenu();
    applyUserRights();

    connect(m_showButton, &QPushButton::clicked, this, &CPlayListEditorWidget::slotShowContextMenu);
    connect(m_moveUpButton, &QPushButton::clicked, this, &CPlayListEditorWidget::slotMoveUp);
    connect(m_moveDownButton, &QPushButton::clicked, this, &CPlayListEditorWidget::slotMoveDown);
    connect(m_selectButton, &QPushButton::clicked, this, &CPlayListEditorWidget::slotSelectMultiple);
    connect(m_deleteButton, &QPushButton::clicked, this, &CPlayListEditorWidget::slotDelete);

    CPlayListWidget *view = m_playListWidget;
    connect(this, &CPlayListEditorWidget::signalShowAutomation, view, &CPlayListWidget::slotShowAutomation);
    connect(this, &CPlayListEditorWidget::signalHideAutomation, view, &CPlayListWidget::slotHideAutomation);
    connect(this, &CPlayListEditorWidget::signalClearPlaylist, view, &CPlayListWidget::slotClearPlaylist);
    connect(view, &CPlayListWidget::signalSetCurrentWidget, this, &CPlayListEditorWidget::signalSetCurrentWidget);
    connect(view, &CPlayListWidget::signalShowDuration, this, &CPlayListEditorWidget::signalShowDuration);
    connect(view, &CPlayListWidget::signalDataModified, this, &CPlayListEditorWidget::slotDataModified);
    connect(view, &CPlayListWidget::signalSetDropEnable, this, &CPlayListEditorWidget::slotDropEnable);
    connect(view, &CPlayListWidget::signalReceivedShowCommandStatus, this,
        &CPlayListEditorWidget::slotReceivedShowCommandStatus);
    connect(view, &CPlayListWidget::signalChangeTabIcon, this, &CPlayListEditorWidget::slotUpdateTabIcon);
    connect(view, &CPlayListWidget::signalShowDroppedOnTab, this, &CPlayListEditorWidget::slotShowDroppedOnTab);
    connect(view, &CPlayListWidget::signalRowClicked, this, &CPlayListEditorWidget::slotRowClicked);
    connect(view, &CPlayListWidget::signalAddShowSuccessful, this, &CPlayListEditorWidget::slotAddShowSuccessful);
    connect(view, &CPlayListWidget::signalAddShowFailed, this, &CPlayListEditorWidget::slotAddShowFailed);
    connect(view->getPlaylistModel(), &CPlayListEditorModel::signalServerCopyRead, this,
        &CPlayListEditorWidget::slotServerCopyRead);
    connect(view->getPlaylistModel(), &CPlayListEditorModel::signalShowOpenFailed, this,
        &CPlayListEditorWidget::slotShowOpenFailed);
    connect(view->openFailurePanel(), &CShowOpenFailurePanel::signalRetry, this,
        &CPlayListEditorWidget::slotRetryOpen);
    // Ticking a row in selection mode decides whether Delete may be used.
    connect(view->getPlaylistModel(), &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
            if (roles.isEmpty() || roles.contains(Qt::CheckStateRole))
                slotItemSelectionChanged();
        });
}

CPlayListEditorWidget::~CPlayListEditorWidget() = default;

void CPlayListEditorWidget::createMenu()
{
    m_editorContextMenu = new CCustomContextMenu(this);
    m_editorContextMenu->setObjectName(QStringLiteral("m_editorContextMenu"));
    const auto entry = [this](const QString &text, const char *objectName, auto slot) {
        CCustomContextMenuAction *action = m_editorContextMenu->addContextMenuAction(text);
        action->setObjectName(QLatin1String(objectName));
        connect(action, &CCustomContextMenuAction::triggered, this, slot);
        return action;
    };
    m_newAction = entry(tr("New"), "contextMenuActionNew", &CPlayListEditorWidget::slotNewShow);
    m_saveAction = entry(tr("Save"), "contextMenuActionSave", [this] { slotSaveShow(); });
    m_saveAsAction = entry(tr("Save as"), "contextMenuActionSaveAs", &CPlayListEditorWidget::slotSaveAsShow);
    m_openInPlayerAction
        = entry(tr("Open in player"), "contextMenuActionOpenInPlayer", &CPlayListEditorWidget::slotPlayShow);
    m_openInPlayerAction->hide();
    m_hideAutomationAction = entry(
        tr("Hide automation"), "contextMenuActionShowHideAutomation", &CPlayListEditorWidget::slotHideAutomation);
    m_showAutomationAction = entry(
        tr("Show automation"), "contextMenuActionShowHideAutomation", &CPlayListEditorWidget::slotShowAutomation);
    m_showAutomationAction->hide();
}

bool CPlayListEditorWidget::userMayEditShows()
{
    CCredentialManager *rights = CCredentialManager::getInstance();
    return rights->IsAllowed(QStringLiteral("showEditor"), AccessLevel::ReadWrite)
        && rights->IsAllowed(QStringLiteral("showEditor.CreateShow"), AccessLevel::ReadWrite);
}

void CPlayListEditorWidget::applyUserRights()
{
    m_mayEdit = userMayEditShows();
    updateEditingState();
}

// The Show button, the view's drag and drop and the tab's drops follow the
// rights, a show being fetched, an action waiting for a save's answer and
// a show that could not be read.
void CPlayListEditorWidget::updateEditingState()
{
    const bool held = bool(m_heldAction);
    m_showButton->setEnabled(m_mayEdit && !held);
    const bool editable = m_mayEdit && m_dropEnabled && !held && !m_openFailed;
    m_playListWidget->setDrag(editable);
    m_playListWidget->setDrop(editable);
}

// ---- title and modified state ----------------------------------------------

void CPlayListEditorWidget::setTabTitle()
{
    setTabText(0, literalTabText(CUtil::getElidedText(m_showTitle, TabTitleWidth)));
    setTabToolTip(0, m_showTitle);
}

void CPlayListEditorWidget::markModified()
{
    m_isModified = true;
    ++m_changeCount;
}

void CPlayListEditorWidget::slotDataModified(bool status)
{
    m_isModified = status;
    if (status) {
        ++m_changeCount;
        if (!m_showTitle.contains(QLatin1Char('*'))) {
            m_showTitle.prepend(QLatin1Char('*'));
            setTabTitle();
        }
    } else if (m_showTitle.contains(QLatin1Char('*'))) {
        m_showTitle.remove(QLatin1Char('*'));
        setTabTitle();
    }
    refreshToolBoxWidgets();
}

void CPlayListEditorWidget::slotShowDroppedOnTab(QString title)
{
    endOpenFailure();
    m_showTitle = title;
    setTabTitle();
    m_isModified = false;
    m_isShowNamed = true;
}

void CPlayListEditorWidget::slotReceivedShowCommandStatus(int status)
{
    if (status == ResultCode::Success)
        setTabTitle();
}

void CPlayListEditorWidget::slotUpdateTabIcon(bool isTemplate)
{
    // Asked at every change of the clip count: an icon is read from its
    // file only when the tab changes between show and template.
    const TabIcon icon = isTemplate ? TabIcon::Template : TabIcon::Show;
    if (icon == m_tabIcon)
        return;
    m_tabIcon = icon;
    setTabIcon(0, QIcon(isTemplate ? QStringLiteral(":images/templateSmall.svg") : QStringLiteral(":images/showSmall.svg")));
}

// ---- unsaved changes, new, save ------------------------------------------

bool CPlayListEditorWidget::askToSave(std::function<void()> heldAction, std::function<void()> droppedAction)
{
    if (!m_isModified)
        return true;
    // An earlier "Save" still waits for its answer.
    if (m_heldAction)
        return false;
    const QString cancel = tr("Cancel");
    const QString save = tr("Save");
    const QString discard = tr("Discard");
    CCustomMessageBox box(this);
    const QString answer = box.showMessageBox(tr("Save show"), tr("Show has unsaved changes. \nDo you want to save?"),
        {cancel, save, discard}, CustomMessageBox::Question);
    if (answer == discard) {
        discarded();
        return true;
    }
    if (answer == save && slotSaveShow() && heldAction) {
        m_pendingSaves.last().decidesHeldAction = true;
        holdAction(std::move(heldAction), std::move(droppedAction));
    }
    return false;
}

CPlayListEditorWidget::NoSaveAnswer CPlayListEditorWidget::askWithoutSave(bool serverLost)
{
    const QString keep = tr("Keep for next login");
    const QString discard = tr("Discard");
    CCustomMessageBox box(this);
    const QString answer = box.showMessageBox(tr("Unsaved show"),
        serverLost ? tr("Show has unsaved changes. \nThe server cannot be reached to save them.")
                   : tr("Show has unsaved changes. \nThey can be saved only after a new login."),
        {tr("Cancel"), keep, discard}, CustomMessageBox::Question);
    if (answer == keep)
        return NoSaveAnswer::Keep;
    return answer == discard ? NoSaveAnswer::Discard : NoSaveAnswer::Cancel;
}

bool CPlayListEditorWidget::askBeforeLeaving(
    bool canSave, std::function<void()> goOn, std::function<void()> stay)
{
    if (!m_isModified)
        return true;
    // An earlier "Save" still waits for its answer, or a keep for its
    // file: the operator stays.
    const bool heldBefore = bool(m_heldAction) || m_leaveWaitsForKeep;
    if (!heldBefore && (!canSave || !canSaveNow())) {
        switch (askWithoutSave(!canSave)) {
        case NoSaveAnswer::Discard:
            discarded();
            return true;
        case NoSaveAnswer::Keep: {
            // Nothing changes the playlist while its file is written.
            QPointer<CPlayListEditorWidget> self(this);
            const auto kept = [self, goOn, stay](bool done, const QString &) {
                if (self) {
                    self->m_leaveWaitsForKeep = false;
                    self->setEnabled(true);
                }
                if (done && goOn)
                    goOn();
                else if (!done && stay)
                    stay();
            };
            if (keepForNextLogin(kept)) {
                m_leaveWaitsForKeep = isKeeping();
                setEnabled(!m_leaveWaitsForKeep);
                return false;
            }
            break;
        }
        case NoSaveAnswer::Cancel:
            break;
        }
    } else if (!heldBefore && askToSave(std::move(goOn), stay)) {
        return true;
    }
    // Unless the show was sent now, with `goOn` waiting for its answer.
    if ((heldBefore || !m_heldAction) && stay)
        stay();
    return false;
}

CShowDetailedInformation CPlayListEditorWidget::showToKeep() const
{
    const CPlayListEditorModel *model = m_playListWidget->getPlaylistModel();
    CShowDetailedInformation show = model->show() ? *model->show() : CShowDetailedInformation();
    QString name = m_showTitle;
    name.remove(QLatin1Char('*'));
    show.setContentTitleText(m_isShowNamed ? name : QString());
    show.setId(m_isShowNamed ? model->getKeptShowId() : QString());
    return show;
}

bool CPlayListEditorWidget::keepForNextLogin(KeepDone done, QString *name)
{
    if (!m_isModified)
        return false;
    QString title = m_isShowNamed ? m_showTitle : QString();
    title.remove(QLatin1Char('*'));
    if (name)
        *name = CKeptShowFile::showInLog(title);
    if (isDiscarded())
        return false;
    const quint64 generation = playlistGeneration();
    // The same playlist at the same change is being kept already.
    for (const PendingKeep &pending : std::as_const(m_keeps)) {
        if (pending.playlistGeneration == generation && pending.changeCount == m_changeCount) {
            if (done)
                pending.done->append(std::move(done));
            return true;
        }
    }
    PendingKeep pending;
    pending.playlistGeneration = generation;
    pending.changeCount = m_changeCount;
    pending.shown = title.isEmpty() ? tr("untitled") : title;
    pending.done = std::make_shared<QList<KeepDone>>();
    if (done)
        pending.done->append(std::move(done));
    pending.keptShowOpenBefore = m_keptShowOpen;
    pending.keptShowGenerationBefore = m_keptShowGeneration;

    // The names are made here: the settings' folder and the server are the
    // GUI thread's to ask, and the session may be gone once it is written.
    CKeptShowWriter::Keep keep;
    const QString server = CKeptShowFile::currentServer();
    keep.path = server.isEmpty() ? QString() : CKeptShowFile::filePath(server);
    keep.show = showToKeep();
    // The key of the server's copy the show was read from goes with it, so
    // that its save after the next login is checked as any other.
    keep.serverCopy = keep.show.getId().isEmpty() ? QString()
                                                  : m_playListWidget->getPlaylistModel()->readContentKey();
    keep.operatorName = m_operatorName;
    // The file holds this playlist from now on: a save, discard or
    // server's copy meanwhile removes it once it is written.
    m_keptShowOpen = true;
    m_keptShowGeneration = generation;
    const quint64 id = ++m_keepsBegun;
    m_keeps.insert(id, pending);
    // The outcome reaches those who wait for it even once this page has
    // gone (a stop's line).
    QPointer<CPlayListEditorWidget> self(this);
    const auto waiting = pending.done;
    const QString shown = pending.shown;
    const CKeptShowWriter::Done ended = [self, id, waiting, shown](bool kept, const QString &reason) {
        if (!kept) {
            CNotificationManager::instance()->showNotification(tr("Unsaved show"),
                tr("\"%1\" could not be kept for the next login: %2").arg(shown, reason), false,
                ErrorSeverityLevel::Error);
        }
        if (self)
            self->keepEnded(id, kept);
        for (const KeepDone &done : std::as_const(*waiting))
            done(kept, reason);
    };
    if (keep.path.isEmpty())
        ended(false, QStringLiteral("no server is known"));
    else
        CKeptShowWriter::instance()->write(std::move(keep), ended);
    return true;
}

void CPlayListEditorWidget::keepEnded(quint64 id, bool kept)
{
    const PendingKeep pending = m_keeps.take(id);
    // Not written: the file holds what it held before, unless a save,
    // discard or another keep has decided since.
    if (!kept && m_keeps.isEmpty() && m_keptShowOpen && m_keptShowGeneration == pending.playlistGeneration) {
        m_keptShowOpen = pending.keptShowOpenBefore;
        m_keptShowGeneration = pending.keptShowGenerationBefore;
    }
}

bool CPlayListEditorWidget::holdsKeptShow() const
{
    return m_keptShowOpen && m_keptShowGeneration == m_playListWidget->getPlaylistModel()->playlistGeneration();
}

void CPlayListEditorWidget::openKeptShow(const CShowDetailedInformation &show, const QString &serverCopy,
                                         const CKeptShowFile::Keeper &keeper)
{
    CPlayListEditorModel *model = m_playListWidget->getPlaylistModel();
    model->openUnsavedShow(show, serverCopy);
    // A show never saved has no name yet: a save asks for one.
    m_isShowNamed = !show.getId().isEmpty();
    m_showTitle = m_isShowNamed ? show.getContentTitleText() : tr("untitled");
    slotDataModified(true);
    m_keptShowOpen = true;
    m_keptShowGeneration = model->playlistGeneration();
    const QString shown = m_showTitle.mid(1);
    const bool known = !keeper.operatorName.isEmpty() && keeper.keptAt.isValid();
    CLogger::Info(QStringLiteral("Show editor: the %1 kept%2 is open again, unsaved")
                      .arg(CKeptShowFile::showInLog(m_isShowNamed ? shown : QString()),
                          known ? QStringLiteral(" by %1 at %2")
                                      .arg(keeper.operatorName, keeper.keptAt.toUTC().toString(Qt::ISODate))
                                : QStringLiteral(" at an earlier session")));
    const QString text = known
        ? tr("\"%1\", kept by %2 on %3, is open again in the Show editor. Save it to keep it.")
              .arg(shown, keeper.operatorName,
                  QLocale().toString(keeper.keptAt.toLocalTime(), QLocale::ShortFormat))
        : tr("\"%1\", kept at the last session, is open again in the Show editor. Save it to keep it.").arg(shown);
    m_keptShowNoticeText = text;
    CNotificationManager::instance()->showNotification(tr("Unsaved show"), text, false, ErrorSeverityLevel::Warning);
}

void CPlayListEditorWidget::withdrawNotices()
{
    if (m_keptShowNoticeText.isEmpty())
        return;
    CNotificationManager::instance()->withdraw(tr("Unsaved show"), m_keptShowNoticeText);
    m_keptShowNoticeText.clear();
}

void CPlayListEditorWidget::tellKeptShowRefused(const QString &path, const QString &reason)
{
    CNotificationManager::instance()->showNotification(tr("Unsaved show"),
        tr("The show kept at an earlier session cannot be opened, and its file %1 is left as it is: %2.")
            .arg(path, reason),
        false, ErrorSeverityLevel::Warning);
}

quint64 CPlayListEditorWidget::playlistGeneration() const
{
    return m_playListWidget->getPlaylistModel()->playlistGeneration();
}

void CPlayListEditorWidget::openReadKeptShow(const CKeptShowFile::Reading &reading, quint64 playlistBefore)
{
    if (reading.state != CKeptShowFile::State::Kept)
        return;
    if (!m_isModified && playlistGeneration() == playlistBefore) {
        openKeptShow(reading.show, reading.serverCopy, reading.keeper);
        return;
    }
    const QString path = CKeptShowFile::filePath(CKeptShowFile::currentServer());
    const QString title = reading.show.getContentTitleText();
    CLogger::Info(QStringLiteral("Show editor: the %1 kept at an earlier session is not opened, the editor holds "
                                 "another show - it stays in %2")
                      .arg(CKeptShowFile::showInLog(title), path));
    const QString shown = title.isEmpty() ? tr("untitled") : title;
    CNotificationManager::instance()->showNotification(tr("Unsaved show"),
        tr("\"%1\", kept at an earlier session, is not opened: the Show editor holds another show. It stays in "
           "its file %2 for the next login unless another show is kept in its place.")
            .arg(shown, path),
        false, ErrorSeverityLevel::Warning);
}

void CPlayListEditorWidget::discarded()
{
    const CPlayListEditorModel *model = m_playListWidget->getPlaylistModel();
    m_discarded = {true, model->playlistGeneration(), m_changeCount};
    forgetKeptShow();
}

bool CPlayListEditorWidget::isDiscarded() const
{
    return m_discarded.done
        && m_discarded.playlistGeneration == m_playListWidget->getPlaylistModel()->playlistGeneration()
        && m_discarded.changeCount == m_changeCount;
}

void CPlayListEditorWidget::forgetKeptShow()
{
    if (!holdsKeptShow())
        return;
    m_keptShowOpen = false;
    // After a keep still being written, never before it.
    const QString server = CKeptShowFile::currentServer();
    if (!server.isEmpty())
        CKeptShowWriter::instance()->remove(CKeptShowFile::filePath(server));
}

void CPlayListEditorWidget::runAfterAsking(const std::function<void()> &action)
{
    if (askToSave(action))
        action();
}

void CPlayListEditorWidget::clearPlaylist()
{
    endOpenFailure();
    m_showTitle = tr("untitled");
    setTabTitle();
    m_isShowNamed = false;
    emit signalClearPlaylist();
    m_isModified = false;
    m_moveUpButton->setEnabled(false);
    m_moveDownButton->setEnabled(false);
    refreshToolBoxWidgets();
}

void CPlayListEditorWidget::slotNewShow()
{
    runAfterAsking([this] { clearPlaylist(); });
    refreshToolBoxWidgets();
}

bool CPlayListEditorWidget::isShowTitleAvailable(const QString &title) const
{
    // The page asks its Shows list; a tab on its own asks the shared model.
    if (m_showEditorPage)
        return m_showEditorPage->isShowTitleAvailable(title);
    return CModelFactory::instance()->getShowModel()->isShowTitleAvailable(title);
}

bool CPlayListEditorWidget::displaySaveShowDialog(bool askName)
{
    // One save at a time waits for the server's copy; nothing is saved for
    // a show that could not be read.
    if (!m_isModified || m_serverCopyCheck.pending || m_openFailed)
        return false;
    QString name = m_showTitle;
    name.remove(QLatin1Char('*'));
    // A named show replaces the show it was loaded or last saved as.
    QString id = askName ? QString() : m_playListWidget->getPlaylistModel()->getKeptShowId();
    while (askName) {
        bool accepted = false;
        CCustomInputDialog dialog(this);
        QString answer = dialog.getText(tr("Save show"), tr("Show name "), tr("untitled"), &accepted);
        // Cancelled: nothing is sent and the show stays modified.
        if (!accepted)
            return false;
        answer = answer.remove(QLatin1Char('*')).simplified();
        if (answer.isEmpty())
            continue;
        name = answer;
        if (isShowTitleAvailable(answer))
            break;
        const QString overwrite = tr("Overwrite");
        CCustomMessageBox box(this);
        if (box.showMessageBox(tr("Show title"), tr("A show already exists with the same name."),
                {overwrite, tr("Cancel")}, CustomMessageBox::Information)
            != overwrite)
            return false;
        // The listed show is replaced, not duplicated.
        id = CModelFactory::instance()->getShowModel()->getShowIdByTitle(answer);
        break;
    }
    CPlayListEditorModel *model = m_playListWidget->getPlaylistModel();
    const quint64 generation = model->playlistGeneration();
    if (model->replacesShowRead(id)) {
        // Sent once the server's copy is known to be the one read here.
        m_pendingSaves.enqueue({name, m_changeCount, generation, false});
        m_serverCopyCheck = {true, name, id, generation};
        m_playListWidget->showProgressIndicator();
        model->readServerCopy(id);
        return true;
    }
    if (!m_playListWidget->addShow(name, id))
        return false;
    m_pendingSaves.enqueue({name, m_changeCount, generation, false});
    return true;
}

// ---- a show changed on the server since it was read --------------------------

void CPlayListEditorWidget::slotServerCopyRead(int status, const CShowDetailedInformation &show, bool unchanged)
{
    if (!m_serverCopyCheck.pending)
        return;
    if (!m_heldAction)
        m_playListWidget->slotHideProgressIndicator();
    // New or another show replaced the playlist meanwhile: nothing to save.
    if (m_serverCopyCheck.playlistGeneration != m_playListWidget->getPlaylistModel()->playlistGeneration()) {
        dropCheckedSave();
        return;
    }
    // The console is on its way out (a stop signal's quit, which kept the
    // show and asks nothing): nobody may be there to answer a question, and
    // a copy not compared is no ground to send on. The save is dropped; the
    // show stays as it was kept.
    if (const CMainWindow *window = CMainWindow::existingInstance(); window && window->isLeaving()) {
        dropCheckedSave();
        return;
    }
    // A copy that cannot be read (the show deleted, the server lost) is no
    // change to ask about: the save's own answer tells what happened, and
    // a show deleted meanwhile is told once the save has created it again.
    if (unchanged || status != ResultCode::Success) {
        if (status == ContentNotFound && !m_pendingSaves.isEmpty())
            m_pendingSaves.last().recreates = true;
        sendCheckedSave();
        return;
    }
    switch (CShowConflictQuestion::ask(this, m_serverCopyCheck.name)) {
    case CShowConflictQuestion::Answer::Overwrite:
        sendCheckedSave();
        return;
    case CShowConflictQuestion::Answer::TakeServerCopy:
        // The edit is gone for good: a kept file of it goes too.
        forgetKeptShow();
        m_playListWidget->getPlaylistModel()->takeServerCopy(show);
        dropCheckedSave();
        return;
    case CShowConflictQuestion::Answer::SaveAs:
        dropCheckedSave();
        // Both stay: the server's show, and this one under a new name.
        if (!m_heldAction)
            slotSaveAsShow();
        return;
    case CShowConflictQuestion::Answer::Cancel:
        dropCheckedSave();
        return;
    }
}

void CPlayListEditorWidget::sendCheckedSave()
{
    const ServerCopyCheck check = m_serverCopyCheck;
    m_serverCopyCheck = {};
    // Its entry stays queued for the server's answer.
    if (!m_playListWidget->addShow(check.name, check.id))
        dropCheckedSave();
}

void CPlayListEditorWidget::dropCheckedSave()
{
    m_serverCopyCheck = {};
    // No later save was queued while this one waited: it is the last.
    const PendingSave unsent = m_pendingSaves.isEmpty() ? PendingSave{} : m_pendingSaves.takeLast();
    if (!unsent.decidesHeldAction || !m_heldAction)
        return;
    const std::function<void()> action = std::move(m_heldAction);
    const std::function<void()> dropped = std::move(m_droppedAction);
    endHold();
    // Taking the server's copy leaves nothing unsaved: what waited goes on.
    if (!m_isModified)
        action();
    else if (dropped)
        dropped();
}

bool CPlayListEditorWidget::slotSaveShow()
{
    return displaySaveShowDialog(!m_isShowNamed);
}

void CPlayListEditorWidget::slotSaveAsShow()
{
    if (m_openFailed)
        return;
    // Marked so that the dialog runs; a cancelled Save as leaves the mark.
    m_isModified = true;
    displaySaveShowDialog(true);
}

void CPlayListEditorWidget::slotAddShowSuccessful()
{
    const PendingSave sent = m_pendingSaves.isEmpty() ? PendingSave{} : m_pendingSaves.dequeue();
    // A save of a playlist that New or a loaded show has replaced since
    // changes nothing here.
    if (!sent.title.isEmpty()
        && sent.playlistGeneration == m_playListWidget->getPlaylistModel()->playlistGeneration()) {
        // The kept show has reached the server: its file goes.
        forgetKeptShow();
        if (sent.recreates) {
            CNotificationManager::instance()->showNotification(tr("Save show"),
                tr("\"%1\" had been deleted on the server: the save created it again.").arg(sent.title), false,
                ErrorSeverityLevel::Warning);
        }
        m_isShowNamed = true;
        if (sent.changeCount == m_changeCount) {
            m_isModified = false;
            m_showTitle = sent.title;
        } else {
            m_showTitle = QLatin1Char('*') + sent.title;
        }
    }
    setTabTitle();
    if (!sent.decidesHeldAction || !m_heldAction)
        return;
    const std::function<void()> action = std::move(m_heldAction);
    const std::function<void()> dropped = std::move(m_droppedAction);
    endHold();
    // Changed again meanwhile: the operator is asked once more.
    if (askToSave(action, dropped))
        action();
    else if (!m_heldAction && dropped)
        dropped();
}

void CPlayListEditorWidget::slotAddShowFailed(int status)
{
    // Refused for want of a login: no save is accepted before the next one.
    if (status == NotLoggedIn)
        m_sessionGone = true;
    const PendingSave sent = m_pendingSaves.isEmpty() ? PendingSave{} : m_pendingSaves.dequeue();
    // The playlist and its mark stay; the action that waited is dropped.
    if (sent.decidesHeldAction && m_heldAction) {
        const std::function<void()> dropped = std::move(m_droppedAction);
        endHold();
        // The refusal waits for the operator to be back in the window,
        // which the closed question may not have given back: it is now.
        window()->activateWindow();
        if (dropped)
            dropped();
    }
}

void CPlayListEditorWidget::holdAction(std::function<void()> action, std::function<void()> dropped)
{
    m_heldAction = std::move(action);
    m_droppedAction = std::move(dropped);
    m_playListWidget->showProgressIndicator();
    updateEditingState();
    emit signalEnableContextMenu(false);
}

void CPlayListEditorWidget::endHold()
{
    m_heldAction = nullptr;
    m_droppedAction = nullptr;
    m_playListWidget->slotHideProgressIndicator();
    updateEditingState();
    emit signalEnableContextMenu(m_dropEnabled);
}

// ---- Show menu -----------------------------------------------------------

void CPlayListEditorWidget::slotShowContextMenu()
{
    const bool hasClips = !m_playListWidget->isPlayListEmpty();
    for (CCustomContextMenuAction *action : m_editorContextMenu->actions())
        action->setEnabled(hasClips);
    // New leaves a show that could not be read for a new one.
    if (m_openFailed)
        m_newAction->setEnabled(true);
    m_editorContextMenu->slotShowContextMenu(
        m_showButton->mapToGlobal(m_showButton->rect().bottomRight()) - ShowMenuOffset);
}

void CPlayListEditorWidget::slotPlayShow()
{
}

void CPlayListEditorWidget::setOpenInPlayerActionState(bool enabled)
{
    m_openInPlayerAction->setEnabled(enabled);
}

void CPlayListEditorWidget::slotHideAutomation()
{
    m_showAutomationAction->show();
    m_hideAutomationAction->hide();
    emit signalHideAutomation();
}

void CPlayListEditorWidget::slotShowAutomation()
{
    m_showAutomationAction->hide();
    m_hideAutomationAction->show();
    emit signalShowAutomation();
}

// ---- requests of the browser ---------------------------------------------

void CPlayListEditorWidget::loadShowReplacingPlaylist(const CShowInfo &show)
{
    m_openingShow = show;
    m_playListWidget->openFailurePanel()->hide();
    m_playListWidget->setAbortShowAdd(false);
    m_playListWidget->slotAddShowInPlaylist(show, false);
}

void CPlayListEditorWidget::slotShowOpenFailed(int status)
{
    const QString title = m_openingShow.getTitle();
    CLogger::Warning(QStringLiteral("Show editor: the show %1 (%2) could not be opened, result %3; the editor "
                                    "holds no show until it is read")
                         .arg(CKeptShowFile::showInLog(title), m_openingShow.getId())
                         .arg(status));
    m_openFailed = true;
    m_isShowNamed = false;
    m_isModified = false;
    m_showTitle = title.isEmpty() ? tr("untitled") : title;
    setTabTitle();
    m_moveUpButton->setEnabled(false);
    m_moveDownButton->setEnabled(false);
    m_playListWidget->openFailurePanel()->showFailure(m_showTitle, CReadFailureText::reason(status));
    updateEditingState();
    refreshToolBoxWidgets();
}

void CPlayListEditorWidget::slotRetryOpen()
{
    if (m_openFailed && !m_heldAction)
        loadShowReplacingPlaylist(m_openingShow);
}

void CPlayListEditorWidget::endOpenFailure()
{
    if (!m_openFailed)
        return;
    m_openFailed = false;
    m_playListWidget->openFailurePanel()->hide();
    updateEditingState();
}

bool CPlayListEditorWidget::takesAdditions() const
{
    // Nothing changes the playlist while a leave's keep writes its file:
    // the file would not hold the change.
    return !m_openFailed && !m_leaveWaitsForKeep;
}

void CPlayListEditorWidget::slotAddShowInPlaylist(const CShowInfo &show)
{
    if (!takesAdditions())
        return;
    markModified();
    m_playListWidget->slotAddShowInPlaylist(show, true);
}

void CPlayListEditorWidget::slotEditShowInPlaylist(const CShowInfo &show)
{
    // The edited show replaces the playlist: unsaved changes are asked for
    // first, as for a show dropped on the tab.
    runAfterAsking([this, show] { loadShowReplacingPlaylist(show); });
}

void CPlayListEditorWidget::slotAddCplInPlaylist(const CCplInfo &cpl)
{
    if (!takesAdditions())
        return;
    markModified();
    m_playListWidget->slotAddCplInPlaylist(cpl);
}

void CPlayListEditorWidget::slotAddSpecialClipInPlaylist(const CSpecialClipInfo &clip)
{
    if (!takesAdditions())
        return;
    markModified();
    m_playListWidget->slotAddSpecialClipInPlaylist(clip);
}

void CPlayListEditorWidget::slotAddInputClipInPlaylist(const CInputClip &input)
{
    if (!takesAdditions())
        return;
    markModified();
    m_playListWidget->slotAddInputClipInPlaylist(input);
}

void CPlayListEditorWidget::slotAddCueInPlaylist(const CCueInfo &cue)
{
    if (!takesAdditions())
        return;
    m_playListWidget->slotAddCueInPlaylist(cue);
}

void CPlayListEditorWidget::slotDropEnable(bool status)
{
    m_dropEnabled = status;
    updateEditingState();
    emit signalEnableContextMenu(status && !m_heldAction);
}

// ---- a show dropped on the tab -------------------------------------------

bool CPlayListEditorWidget::isPointOnTab(const QPoint &pos) const
{
    return tabBar()->tabRect(0).translated(tabBar()->pos()).contains(pos);
}

void CPlayListEditorWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(ShowInfoFormat))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CPlayListEditorWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (!isPointOnTab(event->position().toPoint()) || !event->mimeData()->hasFormat(ShowInfoFormat)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void CPlayListEditorWidget::dropEvent(QDropEvent *event)
{
    if (!isPointOnTab(event->position().toPoint()) || !m_dropEnabled || m_heldAction) {
        event->ignore();
        return;
    }
    auto *payload = qobject_cast<CCustomMimeData *>(const_cast<QMimeData *>(event->mimeData()));
    if (payload && payload->hasFormat(ShowInfoFormat) && payload->getShowInfo())
        handleShowInfoDrop(payload);
    event->acceptProposedAction();
}

void CPlayListEditorWidget::handleShowInfoDrop(CCustomMimeData *payload)
{
    if (!payload || !payload->getShowInfo())
        return;
    const CShowInfo show = *payload->getShowInfo();
    runAfterAsking([this, show] { loadShowReplacingPlaylist(show); });
}

// ---- move buttons --------------------------------------------------------

void CPlayListEditorWidget::slotMoveUp()
{
    m_playListWidget->moveItemUp();
}

void CPlayListEditorWidget::slotMoveDown()
{
    m_playListWidget->moveItemDown();
}

void CPlayListEditorWidget::slotRowClicked(int rowNo, int rowCount)
{
    if (rowNo < rowCount - 1) {
        m_moveUpButton->setEnabled(rowNo > 1);
        m_moveDownButton->setEnabled(rowNo > 0);
    } else {
        m_moveDownButton->setEnabled(false);
        m_moveUpButton->setEnabled(rowNo > 1);
    }
    slotItemSelectionChanged();
}

// ---- multiple selection --------------------------------------------------

void CPlayListEditorWidget::showSelectionColumn(bool show)
{
    m_playListWidget->showSelectionColumn(show);
}

bool CPlayListEditorWidget::checkIfItemsAreSelected() const
{
    return m_playListWidget->checkIfItemsAreSelected();
}

void CPlayListEditorWidget::slotSelectMultiple(bool isSelected)
{
    if (isSelected)
        slotShowToolBoxWidgets();
    else
        slotHideToolBoxWidgets();
}

void CPlayListEditorWidget::slotShowToolBoxWidgets()
{
    const bool hasClips = !m_playListWidget->isPlayListEmpty();
    m_deleteButton->show();
    if (hasClips)
        showSelectionColumn(true);
    emit signalShowSelectAll(true);
    if (hasClips) {
        m_deleteButton->setEnabled(checkIfItemsAreSelected());
    } else {
        m_selectButton->setEnabled(false);
        m_deleteButton->setEnabled(false);
    }
}

void CPlayListEditorWidget::slotHideToolBoxWidgets()
{
    const bool hasClips = !m_playListWidget->isPlayListEmpty();
    m_selectButton->setEnabled(true);
    m_deleteButton->hide();
    if (hasClips)
        showSelectionColumn(false);
    emit signalShowSelectAll(false);
    if (!hasClips)
        m_selectButton->setEnabled(false);
}

void CPlayListEditorWidget::refreshToolBoxWidgets()
{
    if (!m_playListWidget->isPlayListEmpty()) {
        showSelectionColumn(m_selectButton->isChecked());
        m_selectButton->setEnabled(true);
        m_deleteButton->setEnabled(checkIfItemsAreSelected());
        return;
    }
    m_selectButton->setEnabled(false);
    m_selectButton->setChecked(false);
    m_deleteButton->hide();
    m_moveUpButton->setEnabled(false);
    m_moveDownButton->setEnabled(false);
    emit signalShowSelectAll(false);
}

void CPlayListEditorWidget::slotDelete()
{
    m_playListWidget->deleteSelectedItems();
}

void CPlayListEditorWidget::slotSelectAll(bool selectAll)
{
    m_playListWidget->slotSelectAll(selectAll);
    slotItemSelectionChanged();
}

void CPlayListEditorWidget::slotItemSelectionChanged()
{
    m_deleteButton->setEnabled(checkIfItemsAreSelected());
}

void CPlayListEditorWidget::resizeEvent(QResizeEvent *event)
{
    QTabWidget::resizeEvent(event);
    m_showButton->setText(CUtil::getElidedText(tr("Show"), (width() - 250) / 5));
    m_showButton->setToolTip(tr("Show"));
}
