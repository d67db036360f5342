/*
 * Lists the clips and cues of one show, shades the one being played and turns a selected row back
 * into a start time. A successful slotSetShow only stores the show; updateShow later loads it into
 * the model if its title differs from the loaded one. Model row 0 is a hidden sentinel, so a
 * clip's model row is its index in m_show plus one, and code that goes between the two has to
 * shift by one. The player's state and mode come in through slotShowCurrentPlayerState and decide
 * whether a start position may be sent.
 */
#include "CPlayerPlayListWidget.h"

#include "CCplInfo.h"
#include "CCredentialManager.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomCplItemModel.h"
#include "CCustomMessageBox.h"
#include "CCustomPushButton.h"
#include "CCustomShowItemModel.h"
#include "CCustomView.h"
#include "CModelFactory.h"
#include "CPlayListEditorModel.h"
#include "CPlaylistEditorDelegate.h"
#include "CProgressIndicator.h"
#include "CPropertyWidget.h"
#include "CShowInfo.h"
#include "CUtil.h"
#include "PageIndexes.h"
#include "ResultCode.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int IndicatorSide = 100;
constexpr int TabTitleWidth = 100;
// The show menu opens left of and above the button's bottom-right corner.
const QPoint ShowMenuOffset(52, 10);

// A tab's text is plain, but "&" marks a shortcut: doubled, it shows.
QString literalTabText(const QString &text)
{
    // replace() edits in place, so it needs a copy: "A & B" becomes "A && B", which the tab draws
    // as "A & B".
    QString literal = text;
    return literal.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

CPlayerPlayListWidget *CPlayerPlayListWidget::m_instance = nullptr;

CPlayerPlayListWidget *CPlayerPlayListWidget::instance(QWidget *parent)
{
    if (!m_instance)
        m_instance = new CPlayerPlayListWidget(parent);
    return m_instance;
}

CPlayerPlayListWidget::CPlayerPlayListWidget(QWidget *parent)
    : CSubpageWidget(parent)
{
    // Has to come first, because the connects below use the view and model it creates. Called from
    // a constructor, the virtual function resolves to this class's own version.
    setupUI();
    connect(m_playListModel, &CPlayListEditorModel::signalExpandViewItems, this,
            &CPlayerPlayListWidget::slotExpandViewItems);
    connect(m_playListModel, &CPlayListEditorModel::signalExpandClip, this, &CPlayerPlayListWidget::slotExpandClip);
    // The slot has two overloads; qOverload picks the one for a row of the list, while the button
    // in setupUI uses the one without arguments.
    connect(m_playListView, &CCustomView::signalShowContextMenu, this,
            qOverload<QPoint, QModelIndex>(&CPlayerPlayListWidget::slotShowContextMenu));
    connect(this, &CPlayerPlayListWidget::signalShowAutomation, m_playListModel,
            &CPlayListEditorModel::slotShowAutomation);
    connect(this, &CPlayerPlayListWidget::signalHideAutomation, m_playListModel,
            &CPlayListEditorModel::slotHideAutomation);
}

CPlayerPlayListWidget::~CPlayerPlayListWidget()
{
    // The view goes with the page; it lets go of the model when it is deleted.
    delete m_playListModel;
    // Lets the next instance() build a new page instead of returning a pointer to this deleted
    // one.
    m_instance = nullptr;
}

void CPlayerPlayListWidget::setupUI()
{
    m_playListView = new CCustomView(false, this, true);
    m_playListView->disableExpandCollapse();
    m_playListView->setObjectName(QStringLiteral("m_playListView"));
    m_playListView->setViewType(CCustomView::PlaylistView);

    // Made without a parent, so no Qt owner frees it; the destructor has to.
    m_playListModel = new CPlayListEditorModel;
    m_playListView->setModel(m_playListModel, false, false);
    m_delegate = new CPlaylistEditorDelegate(this);
    m_delegate->setDrawHorizontalLine(false);
    m_playListView->setItemDelegate(m_delegate);
    // Hidden columns still exist in the model: slotShowCurrentPlayerState uses the hidden check
    // column as the parent of a clip's cues.
    for (int column : {int(CPlayListEditorModel::IdColumn), int(CPlayListEditorModel::ClipTypeColumn),
                       int(CPlayListEditorModel::CheckColumn)})
        m_playListView->setColumnHidden(column, true);
    m_playListView->setIndentation(40);
    // The sentinel row is never shown, also before the first show.
    m_playListView->setRowHidden(0, QModelIndex(), true);

    createMenus();

    m_playListTabWidget = new QTabWidget(this);
    m_playListTabWidget->setObjectName(QStringLiteral("m_playListTabWidget"));
    // The one tab added here, so the later calls that set the text and tooltip of tab 0 mean this
    // one.
    m_playListTabWidget->addTab(m_playListView, QIcon(QStringLiteral(":images/showTab.svg")), tr(" untitled*"));

    m_showButton = new CCustomPushButton(this);
    m_showButton->setObjectName(QStringLiteral("m_showButton"));
    m_showButton->setText(tr("Show"));
    m_showButton->setIcon(QIcon(QStringLiteral(":images/contextMenuDropDown.svg")));
    m_playListTabWidget->setCornerWidget(m_showButton, Qt::TopRightCorner);
    connect(m_showButton, &QPushButton::clicked, this, qOverload<>(&CPlayerPlayListWidget::slotShowContextMenu));

    // The list keeps a margin on each side: 0.15 of the 640 pixels a page
    // made without a parent is wide, as the page was once made; made under
    // the page stack, it is narrower while it is built.
    constexpr int sideSpacing = 96;
    auto *row = new QHBoxLayout;
    row->addSpacing(sideSpacing);
    row->addWidget(m_playListTabWidget);
    row->addSpacing(sideSpacing);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_titleLayout);
    layout->addLayout(row);
    setSubpageTitle(tr("Playlist"));

    // Created after the tab widget and put in no layout, so it stacks above the list and keeps the
    // geometry showProgressIndicator gives it.
    m_progressIndicator = new CProgressIndicator(this);
    m_progressIndicator->setObjectName(QStringLiteral("m_progressIndicator"));
    m_progressIndicator->hide();
}

void CPlayerPlayListWidget::createMenus()
{
    const QString setStartHere = tr("Set start here");
    m_cplClipMenu = new CCustomContextMenu(this);
    CCustomContextMenuAction *properties = m_cplClipMenu->addContextMenuAction(tr("Properties"));
    properties->setObjectName(QStringLiteral("contextMenuActionProperties"));
    connect(properties, &CCustomContextMenuAction::triggered, this, &CPlayerPlayListWidget::slotShowCplProperties);
    m_blackClipMenu = new CCustomContextMenu(this);
    m_cueMenu = new CCustomContextMenu(this);
    // Each menu gets its own action; collecting them in m_setStartHereActions lets slotApplyRights
    // switch them together.
    for (CCustomContextMenu *menu : {m_cplClipMenu, m_blackClipMenu, m_cueMenu}) {
        CCustomContextMenuAction *entry = menu->addContextMenuAction(setStartHere);
        entry->setObjectName(QStringLiteral("contextMenuActionSetStartHere"));
        connect(entry, &CCustomContextMenuAction::triggered, this, &CPlayerPlayListWidget::slotSetStartHere);
        m_setStartHereActions << entry;
    }
    // Sets the first enabled state. m_playerState starts as Cleared, so the entries stay disabled
    // until the player is reported as stopped.
    slotApplyRights();

    m_showMenu = new CCustomContextMenu(this);
    CCustomContextMenuAction *showProperties = m_showMenu->addContextMenuAction(tr("Properties"));
    showProperties->setObjectName(QStringLiteral("contextMenuActionProperties"));
    connect(showProperties, &CCustomContextMenuAction::triggered, this, &CPlayerPlayListWidget::slotShowProperties);
    m_hideAutomationAction = m_showMenu->addContextMenuAction(tr("Hide automation"));
    m_hideAutomationAction->setObjectName(QStringLiteral("contextMenuActionShowHideAutomation"));
    connect(m_hideAutomationAction, &CCustomContextMenuAction::triggered, this,
            &CPlayerPlayListWidget::slotHideAutomation);
    m_showAutomationAction = m_showMenu->addContextMenuAction(tr("Show automation"));
    m_showAutomationAction->setObjectName(QStringLiteral("contextMenuActionShowHideAutomation"));
    connect(m_showAutomationAction, &CCustomContextMenuAction::triggered, this,
            &CPlayerPlayListWidget::slotShowAutomation);
    // Matches m_automationShown, which starts as true. The two slots then swap the entries, so one
    // of the pair is visible at a time.
    m_showAutomationAction->hide();
}

void CPlayerPlayListWidget::slotSetShow(int status, CShowDetailedInformation show)
{
    if (status != ResultCode::Success) {
        // The selected show could not be read: the show read before is not
        // the one selected now.
        m_show.reset();
        // With the title forgotten, the same show can be loaded again once it has been read;
        // otherwise updateShow would take the emptied list for up to date.
        m_loadedTitle.clear();
        m_playListModel->purgePlayList();
        m_playListModel->createNewPlayList();
        // Rebuilding the model can bring a new row 0, and the hidden flag of an earlier row does
        // not carry over to it.
        m_playListView->setRowHidden(0, QModelIndex(), true);
        m_playListTabWidget->setTabText(0, QString());
        m_playListTabWidget->setTabToolTip(0, QString());
        return;
    }
    // The rows on screen stay as they are until updateShow runs, but position and start lookups
    // use this copy from now on.
    m_show = std::make_unique<CShowDetailedInformation>(show);
}

void CPlayerPlayListWidget::slotClearPlayListShow()
{
    // Forgets only the title; the kept show and the visible rows stay until updateShow refills
    // them.
    m_loadedTitle.clear();
}

void CPlayerPlayListWidget::updateShow()
{
    if (!m_show || m_show->getContentTitleText() == m_loadedTitle)
        return;
    m_loadedTitle = m_show->getContentTitleText();
    // The title is shortened before its "&" signs are doubled, so the cut cannot split a doubled
    // pair. The tooltip carries the whole title.
    m_playListTabWidget->setTabText(0, literalTabText(CUtil::getElidedText(m_loadedTitle, TabTitleWidth)));
    m_playListTabWidget->setTabToolTip(0, m_loadedTitle);
    showProgressIndicator();

    m_playListModel->setAbortShowAdd(false);
    m_playListModel->purgePlayList();
    m_playListModel->createNewPlayList();
    // Removes the first row and adds the sentinel before the clips go in, so that clip 0 lands in
    // row 1, as the row arithmetic in the other methods expects.
    m_playListModel->removeRow(0);
    m_playListModel->addSentinelItem();
    m_playListModel->slotShowDetailedInformation(0, CShowDetailedInformation(*m_show));

    m_playListView->setRowHidden(0, QModelIndex(), true);
    hideProgressIndicator();
}

// Takes the player's latest report: the state and mode are kept for the start entries, and the
// position is translated into the row to shade.
void CPlayerPlayListWidget::slotShowCurrentPlayerState(unsigned int positionMs, PlayerState state, PlayerMode mode)
{
    m_playerState = state;
    m_playerMode = mode;
    slotApplyRights();
    // Position 0 counts as nothing being played, so the shading is cleared rather than put on the
    // first clip.
    if (positionMs == 0 || !m_show) {
        m_playListView->setCurrentIndexToPlay(QModelIndex());
        return;
    }
    int row = 0;
    int column = 0;
    // Fills in a clip index counted from 0 and a column that is 0 for the clip itself or n for its
    // nth cue. For row 2 and column 3, the clip is model row 3 and the cue is child row 2 below
    // it.
    m_show->getRowColumnAtDuration(row, column, positionMs);
    ++row; // the sentinel
    const QModelIndex clip = m_playListModel->index(row, CPlayListEditorModel::MainColumn);
    // With automation hidden the cue rows are collapsed, so the clip's own row is shaded instead.
    // The validity test covers a model that has no such row.
    if (column != 0 && m_automationShown && clip.isValid()) {
        const QModelIndex clipItem = m_playListModel->index(row, CPlayListEditorModel::CheckColumn);
        m_playListView->setCurrentIndexToPlay(
            m_playListModel->index(column - 1, CPlayListEditorModel::MainColumn, clipItem));
    } else {
        // An invalid clip index is passed on as it is, the same value that clears the shading
        // above.
        m_playListView->setCurrentIndexToPlay(clip);
    }
}

void CPlayerPlayListWidget::slotShowContextMenu(QPoint pos, QModelIndex index)
{
    if (!index.isValid())
        return;
    // Only cues have a parent row, so a valid parent is enough to tell a cue from a clip.
    if (index.parent().isValid()) {
        m_cueMenu->slotShowContextMenu(pos);
        return;
    }
    CClipItem clip;
    // The model is asked with its own row number, so nothing is subtracted here, unlike the
    // lookups in m_show.
    if (!m_playListModel->getClipItemByIndex(index.row(), clip))
        return;
    // A clip of another type gets no menu.
    if (clip.getClipType() == ClipType::BlackClip)
        m_blackClipMenu->slotShowContextMenu(pos);
    else if (clip.getClipType() == ClipType::CplClip)
        m_cplClipMenu->slotShowContextMenu(pos);
}

void CPlayerPlayListWidget::slotShowContextMenu()
{
    // A menu needs screen coordinates. With the button's corner at (500, 300) on the screen, the
    // menu is asked for at (448, 290).
    m_showMenu->slotShowContextMenu(m_showButton->mapToGlobal(m_showButton->rect().bottomRight()) - ShowMenuOffset);
}

QModelIndex CPlayerPlayListWidget::selectedIndex() const
{
    return m_playListView->getSelectedIndex();
}

bool CPlayerPlayListWidget::mayMoveThePlayer()
{
    // The answer is not stored, so a changed right counts from the next call; the entries
    // themselves change only when slotApplyRights runs again.
    return CCredentialManager::getInstance()->IsAllowed(QStringLiteral("player"), AccessLevel::ReadWrite);
}

void CPlayerPlayListWidget::slotApplyRights()
{
    const bool enabled = m_playerState == PlayerState::Stopped && mayMoveThePlayer();
    // as_const keeps the loop from detaching, and so copying, the implicitly shared list.
    for (CCustomContextMenuAction *entry : std::as_const(m_setStartHereActions))
        entry->setEnabled(enabled);
}

void CPlayerPlayListWidget::slotSetStartHere()
{
    // The entries are disabled without the right; a queued trigger is refused too.
    if (!mayMoveThePlayer())
        return;
    // Tested before the player's state, so that the operator is told why nothing happens in these
    // modes instead of the click being dropped silently.
    if (m_playerMode == PlayerMode::Scheduled || m_playerMode == PlayerMode::Slave) {
        CCustomMessageBox box(this);
        box.showMessageBox(tr("Set start here"),
                           m_playerMode == PlayerMode::Scheduled ? tr("Player is in scheduler mode.")
                                                                 : tr("Player is in slave mode."),
                           {tr("Ok")}, CustomMessageBox::Information);
        return;
    }
    // Repeats the condition that enables the entries, since the state may have changed between
    // opening the menu and this call.
    if (m_playerState != PlayerState::Stopped || !m_show)
        return;
    int changedRow = 0;
    m_show->getClipTimeLineList(changedRow);
    const QModelIndex index = selectedIndex();
    if (!index.isValid())
        return;
    CClipItem clip;
    if (index.parent().isValid()) {
        CCueItem cue;
        // The parent row is a clip row and loses one for the sentinel; the cue's own row counts
        // from 0 below its clip and is used as it is.
        const int clipRow = index.parent().row() - 1;
        if (clipRow < 0 || !m_show->getCueItemByIndex(unsigned(clipRow), index.row(), cue))
            return;
        const quint32 start = m_show->getClipItemByIndex(unsigned(clipRow), clip) ? clip.getTimeLineValue() : 0;
        // A cue's offset counts from the start of its clip. For a clip that starts at 60000 ms and
        // a cue at 5000 ms, 65000 is sent.
        emit signalSetStartHere(start + cue.getOffsetInMilliSeconds(), true);
        return;
    }
    const int clipRow = index.row() - 1;
    // Model row 1 gives clip 0, while the sentinel gives -1. That has to be caught before the
    // cast, which would turn it into a huge unsigned index.
    if (clipRow < 0 || !m_show->getClipItemByIndex(unsigned(clipRow), clip))
        return;
    emit signalSetStartHere(clip.getTimeLineValue(), true);
}

void CPlayerPlayListWidget::slotShowCplProperties()
{
    const QModelIndex index = selectedIndex();
    if (!index.isValid())
        return;
    CClipItem clip;
    CCplInfo cpl;
    // The order matters: the first lookup fills in the clip whose id the second one needs. If
    // either fails, the page stays where it is.
    if (!m_playListModel->getClipItemByIndex(index.row(), clip)
        || !CModelFactory::instance()->getCplModel()->getCplById(clip.getId(), cpl))
        return;
    // cpl ends with this slot, so the pointer may be used only during the call. The property page
    // is filled before it is brought to the front.
    CPropertyWidget::instance()->showCplProperty(&cpl);
    emit signalSetCurrentWidget(smsConstants::property_widget_index);
}

void CPlayerPlayListWidget::slotShowProperties()
{
    CShowInfo show;
    // The details come from the show model by id, not from the kept copy. A show the model does
    // not find opens nothing.
    if (!m_show || !CModelFactory::instance()->getShowModel()->getShowById(m_show->getId(), show))
        return;
    CPropertyWidget::instance()->showShowProperty(&show);
    emit signalSetCurrentWidget(smsConstants::property_widget_index);
}

void CPlayerPlayListWidget::slotShowAutomation()
{
    m_hideAutomationAction->show();
    m_showAutomationAction->hide();
    m_playListView->expandAll();
    // Set before the emit: the model's slot runs within it, and if the model then asks for rows to
    // be expanded, slotExpandViewItems has to read the new value.
    m_automationShown = true;
    emit signalShowAutomation();
}

void CPlayerPlayListWidget::slotHideAutomation()
{
    m_showAutomationAction->show();
    m_hideAutomationAction->hide();
    m_playListView->collapseAll();
    m_automationShown = false;
    emit signalHideAutomation();
}

// The model's signal does not say whether to open or close the rows; the operator's last choice in
// m_automationShown decides.
void CPlayerPlayListWidget::slotExpandViewItems()
{
    if (m_automationShown)
        m_playListView->expandAll();
    else
        m_playListView->collapseAll();
}

void CPlayerPlayListWidget::slotExpandClip(QModelIndex clipIndex)
{
    // Tree rows start collapsed, so nothing has to be done for a clip while automation is hidden.
    if (m_automationShown)
        m_playListView->expand(clipIndex);
}

void CPlayerPlayListWidget::slotShowPlayerWidget()
{
    emit signalSetCurrentWidget(smsConstants::player_widget_index);
}

void CPlayerPlayListWidget::showProgressIndicator()
{
    // Worked out anew on each call because the page may have been resized. The centre of the page
    // is the indicator's top left corner: on a page of 640 by 480 it covers 320 to 420 across and
    // 240 to 340 down.
    m_progressIndicator->setGeometry(width() / 2, height() / 2, IndicatorSide, IndicatorSide);
    m_progressIndicator->show();
    m_progressIndicator->setColor(Qt::blue);
    m_progressIndicator->setAnimationDelay(100);
    m_progressIndicator->startAnimation();
}

void CPlayerPlayListWidget::hideProgressIndicator()
{
    m_progressIndicator->stopAnimation();
    m_progressIndicator->hide();
}
