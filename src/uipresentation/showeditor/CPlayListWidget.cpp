/*
 * Puts the shared playlist model into a tree view and turns menu choices, add requests and move
 * commands into calls on that model. Most edits follow one path: take the selected row, copy its
 * clip or cue out of the model, let a dialog change the copy, then write the result back and
 * report the show as modified. The duration and offset dialogs answer through slotOffsetChanged,
 * which leaves the value in m_pendingValue for the method that opened the dialog. Signals from the
 * model come back here to open dialogs, expand rows or be passed on to the page. Fetching a show
 * takes two steps: drag and drop are switched off when it is asked for and on again when the model
 * reports that it was added.
 */
#include "CPlayListWidget.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CClipItem.h"
#include "CCueItem.h"
#include "CCustomAddInputClipDialog.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCueModel.h"
#include "CCustomCplItemModel.h"
#include "CCustomShowItemModel.h"
#include "CCustomMessageBox.h"
#include "CCustomMimeData.h"
#include "CCustomPlaylistView.h"
#include "CPopupOptionFrame.h"
#include "CModelFactory.h"
#include "COffsetTimeDialog.h"
#include "COffsetTimeDialogFrame.h"
#include "CPlaceHolderKindDialog.h"
#include "CPlayListCheckBoxDelegate.h"
#include "CPlayListEditorModel.h"
#include "CPlaylistEditorDelegate.h"
#include "CProgressIndicator.h"
#include "CPropertyWidget.h"
#include "CRenameDialog.h"
#include "CShowOpenFailurePanel.h"
#include "CStereoscopicOutputModeDialog.h"
#include "CTimelineValCopyPasteManager.h"

#include <QStyle>
#include <QVBoxLayout>

#include <memory>

namespace {
// 24 hours: 24 * 60 * 60 * 1000 ms. It is the upper limit of both time dialogs and fits well
// within the quint32 that holds their answer.
constexpr unsigned long MaximumDurationMs = 86400000;
constexpr int PropertyPage = 10;
// Used by frameRateFor in place of a computed rate, since the slots below add black and input
// clips without a frame count.
constexpr double BlackAndInputFrameRate = 26.0;
constexpr double FallbackFrameRate = 24.0;

// Copies the fields that an input clip and a playlist clip share. The error is not among them, so
// slotEditInputClipItem, which writes it back, sets it separately.
CInputClip inputClipOf(const CClipItem &clip)
{
    CInputClip input;
    input.setTitle(clip.getTitle());
    input.setContentKind(clip.getKind());
    input.setDurationInMilliseconds(clip.getDurationInMilliSeconds());
    input.setProjectorMacro(clip.getProjectorMacro());
    input.setInputType(clip.getInputType());
    input.setNetworkInterface(clip.getNetworkInterface());
    input.setSourceIpAddress(clip.getSourceIpAddress());
    input.setSourcePort(clip.getSourcePort());
    input.setVideoPID(clip.getVideoPID());
    input.setAudioPID(clip.getAudioPID());
    input.setTextPID(clip.getTextPID());
    input.setAudioDelayInMilliseconds(clip.getAudioDelayInMilliseconds());
    return input;
}

// Accepts an index in any column of a clip or cue row, because the sibling lookup moves to the
// check column under the same parent. An invalid index yields empty data and so counts as
// unchecked.
bool isChecked(const QModelIndex &index)
{
    return index.siblingAtColumn(CPlayListEditorModel::CheckColumn).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}
} // namespace

CPlayListWidget::CPlayListWidget(QWidget *parent)
    : QFrame(parent)
{
    m_playListView = new CCustomPlaylistView(true, this, true);
    m_playListView->setObjectName(QStringLiteral("m_playListView"));
    m_playListView->disableExpandCollapse();
    m_playListView->setViewType(CCustomView::PlaylistView);
    // The model comes from the factory and is not created here, so changes made through this
    // widget reach its other users too.
    m_playListModel = CModelFactory::instance()->getPlayListEditorModel();
    m_playListView->setModel(m_playListModel, false, false);
    m_delegate = new CPlaylistEditorDelegate(this);
    m_delegate->setDrawHorizontalLine(false);
    for (int column = 1; column < CPlayListEditorModel::ColumnCount; ++column)
        m_playListView->setItemDelegateForColumn(column, m_delegate);
    // Set after the loop so that the check column ends up with its own delegate; a later delegate
    // for a column replaces an earlier one.
    m_playListView->setItemDelegateForColumn(CPlayListEditorModel::CheckColumn, new CPlayListCheckBoxDelegate(this));
    m_playListView->setColumnWidth(CPlayListEditorModel::CheckColumn, 50);
    // Hidden until showSelectionColumn(true). The column still matters while hidden: its cell
    // serves as the parent index when cue rows are looked up.
    m_playListView->setColumnHidden(CPlayListEditorModel::CheckColumn, true);
    m_playListView->setColumnHidden(CPlayListEditorModel::IdColumn, true);
    m_playListView->setColumnHidden(CPlayListEditorModel::ClipTypeColumn, true);
    m_playListView->setIndentation(0);
    m_playListView->setAcceptDrops(true);
    m_playListView->setDrop(true);

    createMenus();

    m_progressIndicator = new CProgressIndicator(this);
    m_progressIndicator->setObjectName(QStringLiteral("m_progressIndicator"));
    m_progressIndicator->hide();

    m_openFailurePanel = new CShowOpenFailurePanel(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_openFailurePanel);
    layout->addWidget(m_playListView);

    CPlayListEditorModel *model = m_playListModel;
    connect(model, &CPlayListEditorModel::signalShowDuration, this, &CPlayListWidget::signalShowDuration);
    connect(model, &CPlayListEditorModel::signalExpandViewItems, this, &CPlayListWidget::slotExpandViewItems);
    connect(model, &CPlayListEditorModel::signalDataModified, this, &CPlayListWidget::setDataModified);
    connect(model, &CPlayListEditorModel::signalShowDroppedOnTab, this, &CPlayListWidget::signalShowDroppedOnTab);
    connect(model, &CPlayListEditorModel::signalExpandClip, this, &CPlayListWidget::slotExpandClip);
    connect(m_playListView, &CCustomView::signalShowContextMenu, this, &CPlayListWidget::slotShowContextMenu);
    connect(m_playListView, &CCustomView::signalRowClicked, this, &CPlayListWidget::slotRowClicked);
    connect(model, &CPlayListEditorModel::signalShowDrop, this, &CPlayListWidget::slotAddShowInPlaylist);
    connect(model, &CPlayListEditorModel::signalShowAddedToPlayList, this, &CPlayListWidget::slotShowAddedToPlayList);
    connect(model, &CPlayListEditorModel::signalHideProgressIndicator, this,
        &CPlayListWidget::slotHideProgressIndicator);
    connect(model, &CPlayListEditorModel::signalClearPlaylist, this, &CPlayListWidget::slotClearPlaylist);
    // The cue and the answer are passed by reference: the slot runs inside
    // the model's emission.
    connect(model, &CPlayListEditorModel::signalOpenCueOffsetDialog, this, &CPlayListWidget::slotPopUpOffsetDialog,
        Qt::DirectConnection);
    connect(model, &CPlayListEditorModel::signalClipCountModified, this, &CPlayListWidget::slotClipCountModified);
    connect(model, &CPlayListEditorModel::signalAddShowSuccessful, this, &CPlayListWidget::signalAddShowSuccessful);
    connect(model, &CPlayListEditorModel::signalAddShowFailed, this, &CPlayListWidget::signalAddShowFailed);
    connect(model, &CPlayListEditorModel::signalNewInputClipAdded, this, &CPlayListWidget::slotNewInputClipAdded);
    // Automation is switched by slotShowAutomation and slotHideAutomation, which change the view
    // first and then reach the model through these two connections.
    connect(this, &CPlayListWidget::signalShowAutomation, model, &CPlayListEditorModel::slotShowAutomation);
    connect(this, &CPlayListWidget::signalHideAutomation, model, &CPlayListEditorModel::slotHideAutomation);
    // The modified state before each new clip row, for an input that is
    // dropped again.
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, [this](const QModelIndex &parent) {
        // Cue rows are inserted under a valid parent and must not overwrite the saved state. The
        // signal comes before the row exists, so m_dataModified is read before the insert is
        // complete.
        if (!parent.isValid())
            m_modifiedBeforeInsert = m_dataModified;
    });
}

COffsetTimeDialog *CPlayListWidget::durationDialog()
{
    // Created once and then reused; as a child of this widget it is destroyed with it. Callers
    // must set title and values each time, because the dialog keeps what the last use left.
    if (!m_durationDialog) {
        m_durationDialog = new COffsetTimeDialog(this, 0, MaximumDurationMs, false);
        connect(m_durationDialog, &COffsetTimeDialog::signalOffsetChanged, this, &CPlayListWidget::slotOffsetChanged);
    }
    return m_durationDialog;
}

COffsetTimeDialogFrame *CPlayListWidget::framesOffsetDialog()
{
    if (!m_framesOffsetDialog) {
        m_framesOffsetDialog = new COffsetTimeDialogFrame(this, 0, MaximumDurationMs);
        m_framesOffsetDialog->setObjectName(QStringLiteral("m_framesoffsetDialog"));
        m_framesOffsetDialog->hide();
        // Both dialogs report to the same slot, so they share m_pendingValue and m_accepted. A
        // caller has to set its starting value before opening either one.
        connect(m_framesOffsetDialog, &COffsetTimeDialog::signalOffsetChanged, this,
                &CPlayListWidget::slotOffsetChanged);
    }
    return m_framesOffsetDialog;
}

void CPlayListWidget::createMenus()
{
    // Adds one entry, names it and connects it. The object names repeat between menus, such as
    // contextMenuActionRemove, so a name identifies an entry only within its menu.
    auto entry = [this](CCustomContextMenu *menu, const QString &text, const char *name, auto slot) {
        CCustomContextMenuAction *action = menu->addContextMenuAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &CCustomContextMenuAction::triggered, this, slot);
    };
    m_cplClipMenu = new CCustomContextMenu(this);
    entry(m_cplClipMenu, tr("Properties"), "contextMenuActionProperties", &CPlayListWidget::slotShowCplProperties);
    entry(m_cplClipMenu, tr("Remove"), "contextMenuActionRemove", &CPlayListWidget::slotRemoveCplItem);
    m_blackClipMenu = new CCustomContextMenu(this);
    entry(m_blackClipMenu, tr("Change duration"), "contextMenuActionChangeDuration",
        &CPlayListWidget::slotChangeBlackClipDuration);
    // Black clips and placeholders share the removal slot of CPL clips; input clips have their own
    // because the question is worded differently.
    entry(m_blackClipMenu, tr("Remove"), "contextMenuActionRemove", &CPlayListWidget::slotRemoveCplItem);
    entry(m_blackClipMenu, tr("Rename"), "contextMenuRenameSpecialClip", &CPlayListWidget::slotRenameSpecialClip);
    m_placeHolderMenu = new CCustomContextMenu(this);
    entry(m_placeHolderMenu, tr("Change duration"), "contextMenuActionChangeDuration",
        &CPlayListWidget::slotChangePlaceHolderDuration);
    entry(m_placeHolderMenu, tr("Change kind"), "contextMenuActionChangeKind",
        &CPlayListWidget::slotChangePlaceHolderKind);
    entry(m_placeHolderMenu, tr("Rename"), "contextMenuRenameSpecialClip", &CPlayListWidget::slotRenameSpecialClip);
    entry(m_placeHolderMenu, tr("Remove"), "contextMenuActionRemove", &CPlayListWidget::slotRemoveCplItem);
    m_cueMenu = new CCustomContextMenu(this);
    entry(m_cueMenu, tr("Change offset"), "contextMenuActionChangeOffset", &CPlayListWidget::slotChangeCueOffset);
    entry(m_cueMenu, tr("Remove"), "contextMenuActionRemove", &CPlayListWidget::slotRemoveCue);
    m_inputClipMenu = new CCustomContextMenu(this);
    entry(m_inputClipMenu, tr("Properties"), "contextMenuActionProperties",
        &CPlayListWidget::slotShowInputClipProperties);
    entry(m_inputClipMenu, tr("Remove"), "contextMenuActionRemove", &CPlayListWidget::slotRemoveInputClipItem);
    entry(m_inputClipMenu, tr("Edit"), "contextMenuActionEdit", &CPlayListWidget::slotEditInputClipItem);
    m_cplClipMenu->setObjectName(QStringLiteral("m_cplClipMenu"));
    m_blackClipMenu->setObjectName(QStringLiteral("m_blackClipMenu"));
    m_placeHolderMenu->setObjectName(QStringLiteral("m_placeHolderMenu"));
    m_cueMenu->setObjectName(QStringLiteral("m_cueMenu"));
    m_inputClipMenu->setObjectName(QStringLiteral("m_inputClipMenu"));
}

void CPlayListWidget::setAbortShowAdd(bool abort)
{
    m_playListModel->setAbortShowAdd(abort);
}

// Both the edits made here and the model's own signalDataModified pass through this method, so
// m_dataModified stays equal to the last state sent out. Emitting the signal directly would leave
// the saved state behind.
void CPlayListWidget::setDataModified(bool modified)
{
    m_dataModified = modified;
    emit signalDataModified(modified);
}

bool CPlayListWidget::isPlayListEmpty() const
{
    return m_playListModel->getClipCount() < 1;
}

// Changes the column's visibility in the view; the check states are held by the model and are not
// cleared here.
void CPlayListWidget::showSelectionColumn(bool show)
{
    m_playListView->setColumnHidden(CPlayListEditorModel::CheckColumn, !show);
}

// Selected means checked here, not highlighted in the view. Cues are examined as well as clips, so
// one checked cue in an unchecked clip is enough.
bool CPlayListWidget::checkIfItemsAreSelected() const
{
    for (int row = 0; row < m_playListModel->rowCount(); ++row) {
        const QModelIndex clip = m_playListModel->index(row, CPlayListEditorModel::CheckColumn);
        if (isChecked(clip))
            return true;
        for (int child = 0; child < m_playListModel->rowCount(clip); ++child)
            if (isChecked(m_playListModel->index(child, CPlayListEditorModel::CheckColumn, clip)))
                return true;
    }
    return false;
}

// Removes one checked row per pass and then starts again from the top, because a removal shifts
// the rows after it. With rows 1 and 3 checked, the first pass removes row 1, the old row 3
// becomes row 2 and goes in the second pass, and the third pass finds nothing and ends the loop.
// Each pass must really take a checked row away for the loop to end.
void CPlayListWidget::deleteSelectedItems()
{
    for (;;) {
        bool removed = false;
        for (int row = 0; row < m_playListModel->rowCount() && !removed; ++row) {
            const QModelIndex clip = m_playListModel->index(row, CPlayListEditorModel::CheckColumn);
            // A checked clip is removed as a whole, so its cues are not examined; cues are removed
            // singly only where their clip is unchecked.
            if (isChecked(clip)) {
                m_playListModel->removeClip(clip);
                removed = true;
                break;
            }
            for (int child = 0; child < m_playListModel->rowCount(clip); ++child) {
                if (isChecked(m_playListModel->index(child, CPlayListEditorModel::CheckColumn, clip))) {
                    m_playListModel->removeCue(clip, child);
                    // The break leaves just the loop over the cues; the flag in the outer loop's
                    // condition stops the scan of the clips as well.
                    removed = true;
                    break;
                }
            }
        }
        if (!removed)
            break;
    }
    m_playListModel->refreshTimeLine();
    setDataModified(true);
}

// Both divisions are done in integers, so the result is a whole number of frames per second. For
// 10500 ms and 252 frames the clip counts as 10 s and the rate is 25.
double CPlayListWidget::calculateClipFrameRate(unsigned long durationMs, unsigned long durationFrames)
{
    const quint32 seconds = quint32(durationMs) / 1000;
    // Clips shorter than 1000 ms come to zero whole seconds; returning here avoids a division by
    // zero.
    if (seconds == 0)
        return FallbackFrameRate;
    const double rate = double(quint32(durationFrames) / seconds);
    // Below one frame per second the offset dialog could neither offer
    // frames nor turn them into milliseconds.
    return rate < 1.0 ? FallbackFrameRate : rate;
}

// The type arrives as an int because the model's cue offset signal carries it that way. A black
// clip gives 26 whatever its length, while a CPL of 120000 ms and 2880 frames gives 2880 / 120 =
// 24.
double CPlayListWidget::frameRateFor(int clipType, unsigned long durationMs, unsigned long durationFrames)
{
    if (clipType == int(ClipType::BlackClip) || clipType == int(ClipType::InputClip))
        return BlackAndInputFrameRate;
    return calculateClipFrameRate(durationMs, durationFrames);
}

// Cue rows are refused, since they have a valid parent and their row number counts within the
// clip. The index is written even when the result is false, so callers must check the result
// before using it.
bool CPlayListWidget::selectedClip(QModelIndex &index, CClipItem &clip) const
{
    index = m_playListView->getSelectedIndex();
    if (!index.isValid() || index.parent().isValid())
        return false;
    return m_playListModel->getClipItemByIndex(index.row(), clip);
}

void CPlayListWidget::slotShowContextMenu(QPoint pos, QModelIndex index)
{
    // Tested before any clip lookup: a cue's row number is relative to its clip, and used as a
    // clip row it would bring up the menu of some other clip.
    if (index.parent().isValid()) {
        m_cueMenu->slotShowContextMenu(pos);
        return;
    }
    CClipItem clip;
    if (!m_playListModel->getClipItemByIndex(index.row(), clip))
        return;
    switch (clip.getClipType()) {
    case ClipType::PlaceholderClip:
        m_placeHolderMenu->slotShowContextMenu(pos);
        break;
    case ClipType::BlackClip:
        m_blackClipMenu->slotShowContextMenu(pos);
        break;
    case ClipType::CplClip:
        m_cplClipMenu->slotShowContextMenu(pos);
        break;
    case ClipType::InputClip:
        m_inputClipMenu->slotShowContextMenu(pos);
        break;
    default:
        break;
    }
}

void CPlayListWidget::slotShowCplProperties()
{
    QModelIndex index;
    CClipItem clip;
    if (!selectedClip(index, clip))
        return;
    CCplInfo cpl;
    // The playlist clip carries only part of the CPL's data, so the full record is looked up by
    // id. If the CPL model does not have it, the page stays as it is.
    if (!CModelFactory::instance()->getCplModel()->getCplById(clip.getId(), cpl))
        return;
    CPropertyWidget::instance()->showCplProperty(&cpl);
    emit signalSetCurrentWidget(PropertyPage);
}

void CPlayListWidget::slotShowInputClipProperties()
{
    QModelIndex index;
    CClipItem clip;
    if (!selectedClip(index, clip))
        return;
    // Unlike a CPL, an input clip needs no lookup in another model; everything shown is rebuilt
    // from the playlist row itself.
    CInputClip input = inputClipOf(clip);
    CPropertyWidget::instance()->showInputClipProperty(&input);
    emit signalSetCurrentWidget(PropertyPage);
}

bool CPlayListWidget::askToRemove(const QString &title, const QString &text)
{
    CCustomMessageBox box(this);
    // The message box answers with the text of the chosen button. Keeping the translated word in
    // one variable ensures that the button and the comparison use the same string; any other
    // answer counts as no.
    const QString yes = tr("Yes");
    return box.showMessageBox(title, text, {yes, tr("No")}, CustomMessageBox::Question) == yes;
}

void CPlayListWidget::slotRemoveCplItem()
{
    const QModelIndex index = m_playListView->getSelectedIndex();
    if (!index.isValid())
        return;
    if (!askToRemove(tr("Remove clip"), tr("Do you want to remove this clip?")))
        return;
    m_playListModel->removeClip(index);
    // The timeline is recomputed after the removal, so that it is based on the remaining clips.
    m_playListModel->refreshTimeLine();
    setDataModified(true);
}

void CPlayListWidget::slotRemoveInputClipItem()
{
    const QModelIndex index = m_playListView->getSelectedIndex();
    if (!index.isValid())
        return;
    if (!askToRemove(tr("Remove input clip"), tr("Do you want to remove this input clip?")))
        return;
    m_playListModel->removeClip(index);
    m_playListModel->refreshTimeLine();
    setDataModified(true);
}

void CPlayListWidget::slotRemoveCue()
{
    const QModelIndex index = m_playListView->getSelectedIndex();
    // A cue is addressed by its clip's index plus its row within that clip, so a row without a
    // parent cannot be handled here.
    if (!index.isValid() || !index.parent().isValid())
        return;
    if (!askToRemove(tr("Remove cue"), tr("Do you want to remove this cue?")))
        return;
    m_playListModel->removeCue(index.parent(), index.row());
    setDataModified(true);
}

void CPlayListWidget::changeSpecialClipDuration(const QString &title)
{
    QModelIndex index;
    CClipItem clip;
    if (!selectedClip(index, clip))
        return;
    // Starting from the present duration makes a cancelled dialog look like no change, because
    // slotOffsetChanged stores a value only on acceptance. From 60000 ms, accepting 90000 leaves
    // 90000 here and the clip is updated; cancelling leaves 60000 and the method returns below.
    m_pendingValue = clip.getDurationInMilliSeconds();
    durationDialog()->setWindowTitle(title);
    // The answer is read on the next line, so this call has to last until the dialog is closed.
    // Title and limits must therefore be set by now.
    durationDialog()->setOffsetsValue(clip.getDurationInMilliSeconds(), MaximumDurationMs);
    if (m_pendingValue == clip.getDurationInMilliSeconds())
        return;
    m_playListModel->setClipItemDuration(index.row(), m_pendingValue);
    m_playListModel->refreshTimeLine();
    m_playListView->setCurrentIndex(m_playListModel->index(index.row(), CPlayListEditorModel::MainColumn));
}

void CPlayListWidget::slotChangeBlackClipDuration()
{
    changeSpecialClipDuration(tr("Black duration"));
}

void CPlayListWidget::slotChangePlaceHolderDuration()
{
    changeSpecialClipDuration(tr("Placeholder duration"));
}

void CPlayListWidget::slotChangePlaceHolderKind()
{
    QModelIndex index;
    CClipItem clip;
    if (!selectedClip(index, clip))
        return;
    CPlaceHolderKindDialog dialog(this);
    dialog.setCurrentText(clip.getKind());
    dialog.exec();
    if (!dialog.getStatus())
        return;
    // The kind is stored in lower case whatever the dialog displays: "Feature" becomes "feature".
    m_playListModel->setClipItemKind(index.row(), dialog.getSelectedText().toLower());
    setDataModified(true);
}

void CPlayListWidget::slotRenameSpecialClip()
{
    QModelIndex index;
    CClipItem clip;
    if (!selectedClip(index, clip))
        return;
    CRenameDialog dialog(this);
    dialog.setText(clip.getTitle());
    dialog.exec();
    // Zero means accepted in this dialog, the reverse of the stereoscopic mode dialog below, where
    // a zero status means cancelled.
    if (dialog.getSelectionStatus() != 0)
        return;
    m_playListModel->renameSpecialClip(index.row(), dialog.getText());
    setDataModified(true);
}

void CPlayListWidget::slotChangeStereoscopicOutputMode()
{
    QModelIndex index;
    CClipItem clip;
    if (!selectedClip(index, clip))
        return;
    CStereoscopicOutputModeDialog dialog(this);
    dialog.setText(clip.getStereoscopicOutputMode());
    dialog.exec();
    if (!dialog.getSelectionStatus())
        return;
    m_playListModel->changeSpecialClipStereoscopicOutputMode(index.row(), dialog.getText());
    setDataModified(true);
}

// Edits the selected input clip and tells whether the edit was accepted. slotNewInputClipAdded
// depends on this result: false makes it remove the clip it has just added.
bool CPlayListWidget::slotEditInputClipItem()
{
    QModelIndex index;
    CClipItem clip;
    if (!selectedClip(index, clip))
        return false;
    CInputClip input = inputClipOf(clip);
    input.setError(clip.getError());
    CCustomAddInputClipDialog dialog(this, true, true);
    dialog.setInputClipInfo(&input);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.getInputClipInfo(input);
    // The answers go into the copy read from the model, so fields not set here, such as id,
    // validity and clip type, keep their values when the whole clip is written back.
    clip.setTitle(input.getTitle());
    clip.setKind(input.getContentKind());
    clip.setDurationInMilliSeconds(quint32(input.getDurationInMilliseconds()));
    clip.setProjectorMacro(input.getProjectorMacro());
    clip.setInputType(input.getInputType());
    clip.setNetworkInterface(input.getNetworkInterface());
    clip.setSourceIpAddress(input.getSourceIpAddress());
    clip.setSourcePort(input.getSourcePort());
    clip.setVideoPID(input.getVideoPID());
    clip.setAudioPID(input.getAudioPID());
    clip.setTextPID(input.getTextPID());
    clip.setAudioDelayInMilliseconds(input.getAudioDelayInMilliseconds());
    clip.setError(input.getError());
    m_playListModel->changeInputClip(clip, index);
    setDataModified(true);
    return true;
}

void CPlayListWidget::slotChangeCueOffset()
{
    const QModelIndex index = m_playListView->getSelectedIndex();
    if (!index.isValid() || !index.parent().isValid())
        return;
    const int clipRow = index.parent().row();
    CCueItem cue;
    CClipItem clip;
    // Both items are needed: the cue gives the starting offset, the clip gives the upper limit and
    // the frame rate.
    if (!m_playListModel->getCueItemByIndex(clipRow, index.row(), cue)
        || !m_playListModel->getClipItemByIndex(clipRow, clip))
        return;
    m_pendingValue = cue.getOffsetInMilliSeconds();
    framesOffsetDialog()->setWindowTitle(tr("Change cue offset"));
    // A held time can be pasted here as while inserting a cue.
    if (CTimelineValCopyPasteManager::isTimeLineValCopied())
        framesOffsetDialog()->setPasteBtnEnable(true);
    // Must come before setOffsetsValue, which runs the dialog: the rate decides which frame
    // numbers can be entered.
    framesOffsetDialog()->setframesMaxValue(
        frameRateFor(int(clip.getClipType()), clip.getDurationInMilliSeconds(), clip.getDurationInFrames()));
    framesOffsetDialog()->setOffsetsValue(cue.getOffsetInMilliSeconds(), clip.getDurationInMilliSeconds());
    if (m_pendingValue == cue.getOffsetInMilliSeconds())
        return;
    m_playListModel->setCueOffsetInMilliSeconds(clipRow, index.row(), m_pendingValue);
    // Cue rows hang under the check column cell of their clip, so the parent index is built in
    // that column and the cue's own index in the main column.
    const QModelIndex parent = m_playListModel->index(clipRow, CPlayListEditorModel::CheckColumn);
    m_playListView->setCurrentIndex(m_playListModel->index(index.row(), CPlayListEditorModel::MainColumn, parent));
}

// Answers the model while it is adding a cue: the offset is written into the model's cue and the
// decision into accepted, both of which the model reads once its emission returns.
void CPlayListWidget::slotPopUpOffsetDialog(
    CCueItem &cue, bool &accepted, ulong clipDurationMs, ulong clipDurationFrames, int clipType)
{
    m_pendingValue = cue.getOffsetInMilliSeconds();
    // Cleared first, so that an answer left over from an earlier dialog cannot pass for acceptance
    // if this one closes without a signal.
    m_accepted = false;
    framesOffsetDialog()->setWindowTitle(tr("Cue offset"));
    if (CTimelineValCopyPasteManager::isTimeLineValCopied())
        framesOffsetDialog()->setPasteBtnEnable(true);
    framesOffsetDialog()->setframesMaxValue(frameRateFor(clipType, clipDurationMs, clipDurationFrames));
    framesOffsetDialog()->setOffsetsValue(cue.getOffsetInMilliSeconds(), clipDurationMs);
    if (m_pendingValue != cue.getOffsetInMilliSeconds())
        cue.setOffsetInMilliSeconds(m_pendingValue);
    // Reported separately from the offset, because accepting an unchanged value is still a yes: a
    // cue proposed at 0 and confirmed at 0 is left untouched, yet accepted is true.
    accepted = m_accepted;
}

void CPlayListWidget::slotOffsetChanged(ulong offsetMs, bool accepted)
{
    m_accepted = accepted;
    // On a refusal the starting value stays in place, which the callers read as no change.
    if (accepted)
        m_pendingValue = quint32(offsetMs);
}

void CPlayListWidget::slotAddCplInPlaylist(const CCplInfo &cpl)
{
    CMainStatus status;
    // Without a cache the status keeps its default values, and the validity below is judged
    // against those.
    if (CApplication::m_cache)
        CApplication::m_cache->getMainStatus(status);
    CClipItem clip;
    clip.setClipType(ClipType::CplClip);
    clip.setDurationInMilliSeconds(cpl.getDurationInMilliseconds());
    // This frame count is what calculateClipFrameRate later divides by the clip's seconds to find
    // the rate for its cue offsets.
    clip.setDurationInFrames(cpl.getDurationInFrame());
    clip.setId(cpl.getId());
    clip.setKind(cpl.getContentKind());
    clip.setTitle(cpl.getTitle());
    clip.setError(qint32(cpl.getError()));
    clip.setValidity(cpl.isClipValid(status.getLocalTime(), status.getIsImmersiveSoundConfigured()));
    m_playListModel->addPlayListItem(clip, m_playListView->getSelectedIndex());
    m_playListModel->refreshTimeLine();
}

void CPlayListWidget::slotAddSpecialClipInPlaylist(const CSpecialClipInfo &special)
{
    CClipItem clip;
    clip.setClipType(special.getClipType());
    clip.setDurationInMilliSeconds(special.getDurationInMilliseconds());
    clip.setId(special.getId());
    clip.setKind(special.getContentKind());
    clip.setTitle(special.getTitle());
    clip.setValidity(ItemValidity::Invalid);
    clip.setStereoscopicOutputMode(special.getStereoscopicOutputMode());
    m_playListModel->addPlayListItem(clip, m_playListView->getSelectedIndex());
    m_playListModel->refreshTimeLine();
}

void CPlayListWidget::slotAddInputClipInPlaylist(const CInputClip &input)
{
    CClipItem clip;
    clip.setClipType(ClipType::InputClip);
    clip.setDurationInMilliSeconds(quint32(input.getDurationInMilliseconds()));
    clip.setId(input.getTitle());
    clip.setTitle(input.getTitle());
    clip.setKind(input.getContentKind());
    clip.setValidity(ItemValidity::Invalid);
    clip.setProjectorMacro(input.getProjectorMacro());
    clip.setInputType(input.getInputType());
    clip.setSourceIpAddress(input.getSourceIpAddress());
    clip.setSourcePort(input.getSourcePort());
    clip.setNetworkInterface(input.getNetworkInterface());
    clip.setVideoPID(input.getVideoPID());
    clip.setAudioPID(input.getAudioPID());
    clip.setTextPID(input.getTextPID());
    clip.setAudioDelayInMilliseconds(input.getAudioDelayInMilliseconds());
    clip.setError(input.getError());
    const int row = m_playListModel->addPlayListItem(clip, m_playListView->getSelectedIndex());
    m_playListModel->refreshTimeLine();
    // A duration of zero marks an input that still has to be filled in, so its editor opens at
    // once and cancelling removes the row again. An input that already has a duration, say 60000
    // ms, stays without a dialog.
    if (input.getDurationInMilliseconds() == 0)
        slotNewInputClipAdded(row);
}

void CPlayListWidget::slotAddCueInPlaylist(const CCueInfo &info)
{
    CCueItem cue;
    cue.setId(info.getTitle());
    cue.setTitle(info.getTitle());
    cue.setOffsetInMilliSeconds(info.getOffsetInMilliseconds());
    cue.setExpectedShowDurationInMilliseconds(info.getExpectedShowDurationInMilliseconds());
    const QModelIndex selected = m_playListView->getSelectedIndex();
    int cuePosition = -1;
    int clipRow = -1;
    m_playListModel->addPlayListItem(cue, selected, cuePosition, clipRow, true);
    // Opens the clip so that its cue can be seen, provided automation is being shown.
    slotExpandClip(selected);
}

// Opens the editor for a fresh input row and undoes the insertion if the user cancels. Reached
// both from slotAddInputClipInPlaylist and from the model's signal; an invalid row is neither
// edited nor removed.
void CPlayListWidget::slotNewInputClipAdded(int row)
{
    // Copied before anything else, because another clip row inserted meanwhile would overwrite the
    // member.
    const bool modifiedBefore = m_modifiedBeforeInsert;
    const QModelIndex index = m_playListModel->index(row, CPlayListEditorModel::MainColumn);
    // The editor works on the view's selected row, so the new row has to be made current first.
    m_playListView->setCurrentIndex(index);
    if (!index.isValid() || slotEditInputClipItem())
        return;
    m_playListModel->removeClip(index);
    m_playListModel->refreshTimeLine();
    // Comes last, so that it overrides whatever the removal reports. In a show that was
    // unmodified, a cancelled input thus leaves it unmodified.
    setDataModified(modifiedBefore);
}

void CPlayListWidget::setDrag(bool enable)
{
    m_playListView->setDrag(enable);
}

void CPlayListWidget::setDrop(bool enable)
{
    m_playListView->setDrop(enable);
}

// True means that the model took the request, not that the show was stored; the outcome is passed
// on by signalAddShowSuccessful and signalAddShowFailed.
bool CPlayListWidget::addShow(const QString &title, const QString &id)
{
    if (!m_playListModel->addShow(title, id))
        return false;
    CModelFactory::instance()->getShowModel()->refreshShowListAfterChange();
    CModelFactory::instance()->getCueModel()->getCueList();
    return true;
}

void CPlayListWidget::showProgressIndicator()
{
    QWidget *area = parentWidget() ? parentWidget() : this;
    // The indicator measures 100 by 100: in an area of 800 by 600 its corner lies at 350, 250.
    m_progressIndicator->setGeometry((area->width() - 100) / 2, (area->height() - 100) / 2, 100, 100);
    m_progressIndicator->show();
    // Needed to bring it above its siblings, among them the failure panel, which is created after
    // it.
    m_progressIndicator->raise();
    m_progressIndicator->setColor(Qt::blue);
    m_progressIndicator->setAnimationDelay(100);
    m_progressIndicator->startAnimation();
}

void CPlayListWidget::slotAddShowInPlaylist(const CShowInfo &show, bool insidePlaylist)
{
    showProgressIndicator();
    // From here until slotShowAddedToPlayList runs, nothing can be dragged or dropped, which keeps
    // the rows from being rearranged while the show is on its way.
    emit signalSetDropEnable(false);
    m_playListView->setDrag(false);
    m_playListView->setDrop(false);
    // The place of insertion is handed over before the show is requested, so the model knows it
    // when the show arrives.
    m_playListModel->setShowDroppedInsidePlaylist(insidePlaylist, m_playListView->getSelectedIndex());
    m_playListModel->getShow(show.getId());
    m_playListView->setProperty("dragActive", false);
    // A style sheet rule that depends on a property is not evaluated again when the property
    // changes; unpolish and polish make the view drop its drag highlight.
    m_playListView->style()->unpolish(m_playListView);
    m_playListView->style()->polish(m_playListView);
}

// Drag and drop come back whatever the status says, so a failed fetch does not leave the list
// locked. The busy indicator is stopped separately, by the model's signalHideProgressIndicator.
void CPlayListWidget::slotShowAddedToPlayList(int status)
{
    emit signalSetDropEnable(true);
    m_playListView->setDrag(true);
    m_playListView->setDrop(true);
    emit signalReceivedShowCommandStatus(status);
}

void CPlayListWidget::slotHideProgressIndicator()
{
    m_progressIndicator->stopAnimation();
    m_progressIndicator->hide();
}

void CPlayListWidget::slotShowAutomation()
{
    m_playListView->expandAll();
    // Set before the signal goes out, so that a request from the model to expand rows already
    // finds the new state. While the flag is 0, slotExpandViewItems collapses the list and
    // slotExpandClip does nothing.
    m_automationFlag = 1;
    emit signalShowAutomation();
}

void CPlayListWidget::slotHideAutomation()
{
    m_playListView->collapseAll();
    m_automationFlag = 0;
    emit signalHideAutomation();
}

void CPlayListWidget::slotExpandViewItems()
{
    // The clips with cues, laid out once for all of them.
    if (m_automationFlag == 1)
        m_playListView->expandRows();
    else
        m_playListView->collapseAll();
}

void CPlayListWidget::slotExpandClip(QModelIndex index)
{
    if (m_automationFlag == 1)
        m_playListView->expand(index);
}

void CPlayListWidget::slotClearPlaylist()
{
    m_playListModel->purgePlayList();
    m_playListModel->createNewPlayList();
    // A new playlist holds no placeholder, which matches what slotClipCountModified would report
    // for it.
    emit signalChangeTabIcon(false);
}

void CPlayListWidget::slotClipCountModified()
{
    emit signalChangeTabIcon(m_playListModel->getPlaceholderCount() != 0);
}

void CPlayListWidget::slotRowClicked(int row)
{
    const QModelIndex current = m_playListView->currentIndex();
    if (!current.isValid())
        return;
    const int rows = m_playListModel->rowCount();
    // Listeners receive the clip's row even when a cue was clicked, as a cue's own row counts
    // within its clip: the cue at row 2 of clip 5 is reported as 5.
    if (current.parent().isValid())
        emit signalRowClicked(current.parent().row(), rows);
    else
        emit signalRowClicked(row, rows);
}

void CPlayListWidget::slotSelectAll(bool checked)
{
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    // Checking starts at row 1 and leaves the first row out, whereas unchecking covers it too.
    // With four rows, true checks rows 1 to 3 and false clears rows 0 to 3.
    for (int row = checked ? 1 : 0; row < m_playListModel->rowCount(); ++row) {
        const QModelIndex clip = m_playListModel->index(row, CPlayListEditorModel::CheckColumn);
        m_playListModel->setData(clip, state, Qt::CheckStateRole);
        // The cues take the state of the call, whatever they were set to one by one.
        for (int child = 0; child < m_playListModel->rowCount(clip); ++child)
            m_playListModel->setData(
                m_playListModel->index(child, CPlayListEditorModel::CheckColumn, clip), state, Qt::CheckStateRole);
    }
}

void CPlayListWidget::moveItemUp()
{
    moveRow(-1);
}

void CPlayListWidget::moveItemDown()
{
    moveRow(1);
}

// Moves the current row by one step along the path of a drag and drop: the row is packed as mime
// data and handed to the model's drop handlers. A clip changes places with its neighbour; a cue
// goes to the neighbouring clip rather than to another position in its own.
void CPlayListWidget::moveRow(int direction)
{
    const QModelIndex current = m_playListView->currentIndex();
    if (!current.isValid())
        return;
    const int rows = m_playListModel->rowCount();
    // Read before the move, because the row is inserted anew and its check mark has to be handed
    // over with it.
    const bool checked = isChecked(current);
    // The caller owns the object returned by mimeData(); the unique_ptr frees it on each of the
    // return paths below.
    std::unique_ptr<QMimeData> data(m_playListModel->mimeData({current}));
    auto *payload = qobject_cast<CCustomMimeData *>(data.get());
    if (!payload)
        return;
    // The row's buttons stand over the row moved: the model moves it by an
    // insert and a removal, and the view hides them at each change of its
    // current row, which an arrow's press does not make again.
    const bool buttonsShown = m_playListView->optionFrame()->isVisible();
    // Looks up the current index when it is called, so it has to run after setCurrentIndex; called
    // earlier it would place the buttons over the wrong row.
    const auto buttonsFollow = [this, buttonsShown] {
        if (buttonsShown)
            m_playListView->changeOptionButtonFrame(m_playListView->currentIndex());
    };
    if (!current.parent().isValid()) {
        const int row = current.row();
        // The clip lands behind the target row. From row 4, up takes target 2 and the clip becomes
        // row 3; down takes target 5 and, once the old row is gone, the clip is row 5. Both equal
        // row + direction, as used below.
        const int target = direction < 0 ? row - 2 : row + 1;
        // Moving up starts at row 2, so no clip is lifted into row 0; for row 1 the target would
        // be -1, and this return comes before it is used. The last row cannot go down: with five
        // rows, row 4 stays.
        if ((direction < 0 && row <= 1) || (direction > 0 && row + 1 >= rows))
            return;
        m_playListModel->handleClipItemDrop(
            payload, m_playListModel->index(target, CPlayListEditorModel::CheckColumn), checked);
        const int moved = row + direction;
        m_playListView->setCurrentIndex(m_playListModel->index(moved, CPlayListEditorModel::MainColumn));
        buttonsFollow();
        slotRowClicked(moved);
        return;
    }
    const int clipRow = current.parent().row();
    // The same limits as for clips, applied to the clip that holds the cue: a cue in row 1 does
    // not move up into row 0, and one in the last clip does not move down.
    if ((direction < 0 && clipRow <= 1) || (direction > 0 && clipRow + 1 >= rows))
        return;
    const QModelIndex target = m_playListModel->index(clipRow + direction, CPlayListEditorModel::CheckColumn);
    // Returns the cue's row within its new clip, which need not match the old one; a negative
    // value means there is no new row to make current.
    const int child = m_playListModel->handleCueItemDrop(payload, target, checked);
    if (child >= 0)
        m_playListView->setCurrentIndex(m_playListModel->index(child, CPlayListEditorModel::MainColumn, target));
    buttonsFollow();
    // Reports the new clip row, so that listeners can adjust to the position after the move as
    // they do after a click.
    slotRowClicked(clipRow + direction);
}
