/*
 * Edits one show as a two-level tree: a row per clip, with its cues as children of the clip's
 * check cell, mirrored by the clips and cues in m_show under the same row numbers. Row 0 is a
 * sentinel with an empty clip, and an insertion or removal has to change both sides together.
 * Drops insert through addPlayListItem(), moves then take the source away with removeClip() or
 * removeCue(), and refreshTimeLine() rewrites the times shown. Shows are read and saved through
 * the show mediator; the answers reach slots by signals and are matched to their requests by
 * queues, in the order sent.
 */
#include "CPlayListEditorModel.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CCplInfo.h"
#include "CCueInfo.h"
#include "CAlternativeClipModel.h"
#include "CCueModel.h"
#include "CCustomCplItemModel.h"
#include "CCustomMimeData.h"
#include "CInputClip.h"
#include "CLogger.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CShowContentKey.h"
#include "CShowGenerator.h"
#include "CSmsMediatorManager.h"
#include "CSpecialClipInfo.h"
#include "CUtil.h"
#include "CXmlIntake.h"
#include "IShowMediatorInterface.h"
#include "ItemDataRoles.h"
#include "ResultCode.h"

#include <QBrush>
#include <QColor>
#include <QScopedValueRollback>
#include <QWidget>

namespace {

// These names are the MIME formats of drags: kClipItem and kCueItem mark rows dragged out of a
// playlist, which are moved, and the others mark records to be inserted as new. The producer of a
// drag has to use the same text, or dropMimeData() finds no branch for it.
const QString kShowInfo = QStringLiteral("CShowInfo");
const QString kCueInfo = QStringLiteral("CCueInfo");
const QString kCplInfo = QStringLiteral("CCplInfo");
const QString kSpecialClipInfo = QStringLiteral("CSpecialClipInfo");
const QString kInputClip = QStringLiteral("CInputClip");
const QString kCueItem = QStringLiteral("CCueItem");
const QString kClipItem = QStringLiteral("CClipItem");

CMainStatus cachedMainStatus()
{
    CMainStatus status;
    if (CApplication::m_cache)
        CApplication::m_cache->getMainStatus(status);
    return status;
}

} // namespace

CPlayListEditorModel::CPlayListEditorModel(QWidget *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(ColumnCount);
    // m_show has to exist before addSentinelItem(), which files the sentinel's empty clip in it.
    m_show = new CShowDetailedInformation;
    // notifyShow() and notifyAddShow() only emit these signals; with the default connection type a
    // call from another thread is queued to the model's own thread, so the rows and m_show are
    // changed there.
    connect(this, &CPlayListEditorModel::signalShowDetailedInformation, this,
        &CPlayListEditorModel::slotShowDetailedInformation);
    connect(this, &CPlayListEditorModel::signalAddShowNotify, this, &CPlayListEditorModel::slotAddShowNotify);
    addSentinelItem();
}

CPlayListEditorModel::~CPlayListEditorModel()
{
    // No callback may reach the model once its teardown has begun, also
    // while a fetch or a save is still unanswered.
    if (m_observedMediator)
        m_observedMediator->removeObserver(this);
    delete m_show;
}

IShowMediatorInterface *CPlayListEditorModel::mediator() const
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getShowMediator() : nullptr;
}

// ---- reset -----------------------------------------------------------------

void CPlayListEditorModel::addSentinelItem()
{
    // The sentinel gives a drop above the first clip a row to land on: a clip dropped on row 0
    // goes in at row 1. It alone gets CategoryRowRole, which createStandardItems() does not set.
    auto *check = new QStandardItem;
    check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    check->setData(Qt::Unchecked, Qt::CheckStateRole);
    check->setData(1, IsClipRowRole);
    check->setData(1, CategoryRowRole);
    auto *main = new QStandardItem;
    main->setData(1, IsClipRowRole);
    main->setData(1, CategoryRowRole);
    main->setData(QBrush(QColor(239, 239, 239)), Qt::BackgroundRole);
    appendRow({check, main});
    CClipItem empty;
    // The empty clip takes key 0 in m_show, so the clip at row n is found under key n. The invalid
    // target keeps storeClipInDataStore() from looking for a placeholder to replace.
    storeClipInDataStore(empty, QModelIndex(), 0);
}

// Leaves m_show null and no sentinel: createNewPlayList() has to follow before anything is
// inserted or edited, as those paths need m_show. The query methods answer false or 0 in between.
void CPlayListEditorModel::purgePlayList()
{
    removeRows(0, rowCount());
    delete m_show;
    m_show = nullptr;
}

// Expects the rows to be gone already (purgePlayList()), because the sentinel is appended and has
// to end up at row 0.
void CPlayListEditorModel::createNewPlayList()
{
    delete m_show;
    m_show = new CShowDetailedInformation;
    m_keptShowId.clear();
    m_readContent.clear();
    // A save still unanswered carries the generation it was sent in; with the count moved on,
    // slotAddShowNotify() does not take its id and content for those of the new playlist.
    ++m_playlistGeneration;
    addSentinelItem();
    emit signalShowDuration(0);
}

// ---- cells -----------------------------------------------------------------

QList<QStandardItem *> CPlayListEditorModel::createStandardItems(const QString &title, const QString &id,
    int clipType, quint32 timeLine, const QString &kind, int cueCount, int validity, bool dynamicInsertion,
    int error)
{
    // A clip type of 0 marks a cue row, which is how createItemForCue() calls this; clipRowOf()
    // and addCue() later tell the two kinds apart by IsClipRowRole.
    const int isClip = clipType != 0 ? 1 : 0;
    auto *check = new QStandardItem;
    check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // m_checkedOption carries the tick of a dragged row over to the new row, since a move inserts
    // a fresh row and deletes the old one.
    check->setData(m_checkedOption ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    check->setData(isClip, IsClipRowRole);

    auto *main = new QStandardItem;
    main->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    main->setData(CUtil::millSecondsToTimeFormat(timeLine), TimelineTextRole);
    main->setData(m_isAutomationHidden, AutomationHiddenRole);
    main->setData(title, TitleRole);
    main->setData(isClip, IsClipRowRole);
    main->setData(clipType, ClipTypeRole);
    main->setData(kind, ContentKindRole);
    main->setData(cueCount, CueCountRole);
    main->setData(validity, ValidityRole);
    main->setData(dynamicInsertion, DynamicInsertionRole);
    main->setData(error, ClipErrorRole);

    auto *idCell = new QStandardItem(id);
    idCell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    auto *typeCell = new QStandardItem;
    typeCell->setData(clipType, Qt::DisplayRole);
    typeCell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return {check, main, idCell, typeCell};
}

QList<QStandardItem *> CPlayListEditorModel::createItemForClip(const CClipItem &clip)
{
    return createStandardItems(clip.getTitle(), clip.getId(), int(clip.getClipType()), clip.getTimeLineValue(),
        clip.getKind(), clip.getCueCount(), int(clip.getValidity()), clip.getDynamicInsertionLevel() != 0, 0);
}

QList<QStandardItem *> CPlayListEditorModel::createItemForInputClip(const CClipItem &clip)
{
    // An input clip is known by its title, so the title fills the id cell too. Its own error is
    // passed on, where createItemForClip() passes 0.
    return createStandardItems(clip.getTitle(), clip.getTitle(), int(clip.getClipType()),
        clip.getTimeLineValue(), clip.getKind(), clip.getCueCount(), int(clip.getValidity()),
        clip.getDynamicInsertionLevel() != 0, clip.getError());
}

QList<QStandardItem *> CPlayListEditorModel::createItemForCue(CCueItem &cue, int clipRow)
{
    // The offset is held within the clip, so a cue at 12000 ms in a clip of 10000 ms is shown at
    // 10000. The caller's cue is changed too.
    const quint32 duration = m_show->getParentDurationInMilliSeconds(quint32(clipRow));
    if (cue.getOffsetInMilliSeconds() > duration)
        cue.setOffsetInMilliSeconds(duration);
    QList<QStandardItem *> cells = createStandardItems(cue.getTitle(), cue.getId(), 0,
        cue.getOffsetInMilliSeconds(), QString(), 0, int(ItemValidity::Valid), false, 0);
    return cells;
}

// ---- clip insertion --------------------------------------------------------

int CPlayListEditorModel::clipRowOf(const QModelIndex &target) const
{
    // Resolves a target to a top-level row: no target means the last row, a clip row stands for
    // itself, and a cue stands for its clip, so the third cue under clip row 4 gives 4.
    if (!target.isValid())
        return rowCount() - 1;
    if (target.data(IsClipRowRole).toInt() == 1 || !target.parent().isValid())
        return target.row();
    return target.parent().row();
}

// Returns the row where the clip ends up, or -1 for a type with no branch here. While m_batch is
// set no signal goes out from this method, as insertAsOneBatch() tells the whole insertion once.
int CPlayListEditorModel::addPlayListItem(CClipItem &clip, QModelIndex target)
{
    if (!target.isValid())
        target = index(rowCount() - 1, CheckColumn);
    int row = -1;
    switch (clip.getClipType()) {
    case ClipType::CplClip:
        row = addCpl(clip, target);
        break;
    case ClipType::BlackClip:
    case ClipType::PlaceholderClip:
        row = addSpecialClip(clip, target);
        break;
    case ClipType::InputClip:
        row = addInputClip(clip, target);
        break;
    default:
        break;
    }
    if (!m_batch) {
        emit signalClipCountModified();
        emit signalDataModified(true);
    }
    return row;
}

int CPlayListEditorModel::addCpl(CClipItem &clip, const QModelIndex &target)
{
    const int row = getInsertionRowIndex(clipRowOf(target));
    insertRow(row, createItemForClip(clip));
    return storeClipInDataStore(clip, target, row);
}

int CPlayListEditorModel::addSpecialClip(CClipItem &clip, const QModelIndex &target)
{
    const int row = getInsertionRowIndex(clipRowOf(target));
    insertRow(row, createItemForClip(clip));
    return storeClipInDataStore(clip, target, row);
}

int CPlayListEditorModel::addInputClip(CClipItem &clip, const QModelIndex &target)
{
    const int row = getInsertionRowIndex(clipRowOf(target));
    insertRow(row, createItemForInputClip(clip));
    return storeClipInDataStore(clip, target, row);
}

int CPlayListEditorModel::storeClipInDataStore(CClipItem &clip, const QModelIndex &target, int row)
{
    if (row == -1)
        return row;
    m_show->addClipItemWithoutCues(quint32(row), clip);
    // A CPL dropped straight on a placeholder, not on one of its cues, may take its place. With
    // the placeholder at row 3 and the CPL inserted at 4, removing row 3 moves the CPL up to 3,
    // hence row - 1. m_keepPlaceholders switches this off where clips are put back or loaded as
    // they were.
    if (clip.getClipType() == ClipType::CplClip && !m_keepPlaceholders && target.isValid()
        && !target.parent().isValid()
        && index(target.row(), ClipTypeColumn).data().toInt() == int(ClipType::PlaceholderClip)) {
        if (replacePlaceHolder(index(target.row(), CheckColumn), row))
            return row - 1;
    }
    return row;
}

// Succeeds when both clips are of the same kind, ignoring case; otherwise both rows stay. The
// placeholder's cues go over to the CPL, where addCue() cuts their offsets to the CPL's length.
// Both clips are copies, so the later removal does not disturb them.
bool CPlayListEditorModel::replacePlaceHolder(const QModelIndex &placeholder, int cplRow)
{
    CClipItem held;
    CClipItem cpl;
    if (!m_show->getClipItemByIndex(quint32(placeholder.row()), held)
        || !m_show->getClipItemByIndex(quint32(cplRow), cpl)
        || held.getKind().compare(cpl.getKind(), Qt::CaseInsensitive) != 0)
        return false;
    for (int i = held.getCueCount() - 1; i >= 0; --i) { // last first: see addPlayListItemWithCues
        CCueItem cue;
        held.getCueItemByIndex(i, cue);
        int position = -1;
        int clipRow = -1;
        addCue(cue, index(cplRow, CheckColumn), position, clipRow);
    }
    removeClip(index(placeholder.row(), CheckColumn));
    m_isPlaceholderReplaced = true;
    return true;
}

int CPlayListEditorModel::addPlayListItemWithCues(CClipItem &clip, QModelIndex target)
{
    // The cues are filed under the row returned, not the row inserted, since replacing a
    // placeholder moves the CPL up by one.
    const int row = addPlayListItem(clip, target);
    if (row < 0)
        return row;
    // Last cue first: a cue is filed before the cues already at its offset,
    // so cues that share an offset (as clamped ones do) keep their order.
    for (int i = clip.getCueCount() - 1; i >= 0; --i) {
        CCueItem cue;
        clip.getCueItemByIndex(i, cue);
        updateCueDurationFromCueModel(cue);
        int position = -1;
        int clipRow = -1;
        addPlayListItem(cue, index(row, CheckColumn), position, clipRow, false);
    }
    return row;
}

// The duration is looked up by the cue's title at insertion, so it follows the cue list rather
// than what the show carried; a title not listed gives 0.
void CPlayListEditorModel::updateCueDurationFromCueModel(CCueItem &cue)
{
    CCueInfo listed;
    const bool found = CModelFactory::instance()->getCueModel()->getCueByName(cue.getTitle(), listed);
    cue.setExpectedShowDurationInMilliseconds(found ? listed.getExpectedShowDurationInMilliseconds() : 0);
}

// ---- cue insertion ---------------------------------------------------------

bool CPlayListEditorModel::addPlayListItem(
    CCueItem &cue, QModelIndex target, int &cuePosition, int &clipRow, bool askOffset)
{
    // A cue needs a clip: the sentinel alone does not count, and row 0 is refused as a target
    // below.
    if (rowCount() < 2)
        return false;
    if (!target.isValid())
        target = index(rowCount() - 1, CheckColumn);
    if (!target.parent().isValid() && target.row() == 0)
        return false;
    const int row = clipRowOf(target);
    if (askOffset) {
        CClipItem clip;
        if (!m_show->getClipItemByIndex(quint32(row), clip))
            return false;
        bool isOk = false;
        // isOk is read as soon as the emit returns, so the receiver has to run the dialog within
        // the signal. Without an answer it stays false and nothing is inserted.
        emit signalOpenCueOffsetDialog(cue, isOk, clip.getDurationInMilliSeconds(), clip.getDurationInFrames(),
            int(clip.getClipType()));
        if (!isOk)
            return false;
    }
    addCue(cue, index(row, CheckColumn), cuePosition, clipRow);
    if (m_batch)
        return true;
    emit signalDataModified(true);
    // With automation hidden, the clip's own cells are rewritten instead of the clip being
    // expanded. The second argument leaves out the rows below: with 6 rows and row 2 it is 3, so
    // updateClipHTML() stops before row 3 and rewrites row 2 alone.
    if (m_isAutomationHidden)
        updateClipHTML(row, rowCount() - row - 1);
    emit signalDataModified(true);
    if (!m_isAutomationHidden)
        emit signalExpandClip(target);
    return true;
}

void CPlayListEditorModel::addCue(CCueItem &cue, const QModelIndex &target, int &cuePosition, int &clipRow)
{
    const int row = index(target.row(), MainColumn, target.parent()).data(IsClipRowRole).toInt() == 1
        ? target.row()
        : target.parent().row();
    const CClipItem *clip = m_show->getClips()->value(quint32(row), nullptr);
    if (!clip)
        return;
    // The clamp comes before addCueItem(), because the offset decides the cue's place among the
    // clip's other cues.
    if (cue.getOffsetInMilliSeconds() > clip->getDurationInMilliSeconds())
        cue.setOffsetInMilliSeconds(clip->getDurationInMilliSeconds());
    const int position = m_show->addCueItem(quint32(row), cue);
    if (position < 0)
        return;
    cuePosition = position;
    clipRow = row;
    // Only the new cue's row: the rows of the clip's other cues stay as
    // they are, ticks included.
    CCueItem shown;
    m_show->getCueItemByIndex(quint32(row), position, shown);
    item(row, CheckColumn)->insertRow(position, createItemForCue(shown, row));
}

// ---- removal and edits -----------------------------------------------------

void CPlayListEditorModel::removeClip(QModelIndex clipIndex)
{
    if (!clipIndex.isValid())
        return;
    const int row = clipIndex.parent().isValid() ? clipIndex.parent().row() : clipIndex.row();
    // The sentinel stays: the playlist always starts with it.
    if (row < 1 || row >= rowCount())
        return;
    // The row and the clip have to leave together, or the rows below would read the clip of a
    // neighbour. The starts of the later clips change too, hence the refresh at the end.
    removeRow(row);
    m_show->removeClip(quint32(row));
    emit signalClipCountModified();
    emit signalDataModified(true);
    refreshTimeLine();
}

// Takes the index of a clip alone, since cueRow counts within that clip. A cue has the same
// position in the view and in m_show, so one number removes it from both. The time line is left to
// the caller.
void CPlayListEditorModel::removeCue(QModelIndex clipIndex, int cueRow)
{
    if (!clipIndex.isValid() || clipIndex.parent().isValid())
        return;
    QStandardItem *clipItem = item(clipIndex.row(), CheckColumn);
    if (!clipItem || cueRow < 0 || cueRow >= clipItem->rowCount())
        return;
    clipItem->removeRow(cueRow);
    m_show->removeCue(quint32(clipIndex.row()), cueRow);
    emit signalDataModified(true);
}

// The clip is taken out and put back with its cues, so that their offsets are fitted to the new
// length: when a clip of 10000 ms is cut to 8000, a cue at 9000 moves to 8000.
void CPlayListEditorModel::setClipItemDuration(int row, unsigned long durationInMilliSeconds)
{
    CClipItem clip;
    if (row < 1 || !m_show->getClipItemByIndex(quint32(row), clip))
        return;
    clip.setDurationInMilliSeconds(quint32(durationInMilliSeconds));
    removeClip(index(row, CheckColumn));
    // The clip goes back to its own row; it replaces no placeholder there.
    QScopedValueRollback<bool> keep(m_keepPlaceholders, true);
    addPlayListItemWithCues(clip, index(row - 1, CheckColumn));
}

void CPlayListEditorModel::setCueOffsetInMilliSeconds(int clipRow, int cueRow, unsigned long offsetInMilliSeconds)
{
    CCueItem cue;
    if (!m_show->getCueItemByIndex(quint32(clipRow), cueRow, cue))
        return;
    const quint64 duration = m_show->getParentDurationInMilliSeconds(quint32(clipRow));
    // The minimum is taken in 64 bits before narrowing: an offset of 4294967297 in a clip of 60000
    // ms becomes 60000, where narrowing first would have made it 1.
    cue.setOffsetInMilliSeconds(quint32(qMin<quint64>(offsetInMilliSeconds, duration)));
    // The cue is filed anew instead of edited in place, since its position among the clip's cues
    // follows from its offset.
    removeCue(index(clipRow, CheckColumn), cueRow);
    int position = -1;
    int row = -1;
    addPlayListItem(cue, index(clipRow, CheckColumn), position, row, false);
}

// m_show decides first: when it refuses the kind, the cell keeps the old one and nothing is
// reported as modified.
void CPlayListEditorModel::setClipItemKind(int row, QString kind)
{
    if (row < 0 || !m_show->setClipItemKind(quint32(row), kind))
        return;
    item(row, MainColumn)->setData(kind, ContentKindRole);
    emit signalDataModified(true);
}

void CPlayListEditorModel::renameSpecialClip(int row, QString title)
{
    if (row < 0 || !m_show->renameSpecialClip(quint32(row), title))
        return;
    item(row, MainColumn)->setData(title, TitleRole);
    emit signalDataModified(true);
}

// No cell made by createStandardItems() holds this mode, so m_show alone changes.
void CPlayListEditorModel::changeSpecialClipStereoscopicOutputMode(int row, QString mode)
{
    if (row >= 0 && m_show->setClipStereoscopicOutputMode(quint32(row), mode))
        emit signalDataModified(true);
}

void CPlayListEditorModel::changeInputClip(CClipItem &clip, QModelIndex clipIndex)
{
    if (!clipIndex.isValid() || clipIndex.parent().isValid() || clipIndex.row() < 1)
        return;
    // The new clip goes in below the old one, whose row number therefore still holds for the
    // removal. addInputClip() is called directly and emits nothing itself; the signals and the
    // time line refresh come from removeClip().
    const int row = addInputClip(clip, index(clipIndex.row(), CheckColumn));
    if (row < 0)
        return;
    removeClip(index(clipIndex.row(), CheckColumn));
}

// ---- moves -----------------------------------------------------------------

ItemValidity CPlayListEditorModel::cplValidity(const CClipItem &clip) const
{
    // A CPL that the CPL model does not list counts as missing; a listed one is judged at the
    // cached local time and sound setting.
    CCplInfo cpl;
    if (!CModelFactory::instance()->getCplModel()->getCplById(clip.getId(), cpl))
        return ItemValidity::AssetMissing;
    const CMainStatus status = cachedMainStatus();
    return cpl.isClipValid(status.getLocalTime(), status.getIsImmersiveSoundConfigured());
}

void CPlayListEditorModel::handleClipItemDrop(CCustomMimeData *payload, const QModelIndex &target, bool isChecked)
{
    if (!payload || !payload->getClipItem())
        return;
    m_checkedOption = isChecked;
    CClipItem clip = *payload->getClipItem();
    if (clip.getClipType() == ClipType::CplClip)
        clip.setValidity(cplValidity(clip));
    m_isPlaceholderReplaced = false;
    const int newRow = addPlayListItemWithCues(clip, target);
    refreshTimeLine();
    if (newRow < 0)
        return;
    int sourceRow = payload->getClipModelIndex().row();
    // The source index dates from before the insertion. With the source at row 5 and the new clip
    // at 3, the source now stands at 6. When a placeholder at row 2 was replaced instead, one row
    // came and one went, so the source is still at 5.
    if (sourceRow >= newRow && !m_isPlaceholderReplaced)
        ++sourceRow;
    removeClip(index(sourceRow, CheckColumn));
    m_isPlaceholderReplaced = false;
}

int CPlayListEditorModel::handleCueItemDrop(CCustomMimeData *payload, const QModelIndex &target, bool isChecked)
{
    if (!payload || !payload->getCueItem())
        return -1;
    m_checkedOption = isChecked;
    CCueItem cue = *payload->getCueItem();
    int position = -1;
    int clipRow = -1;
    // A refused drop or a cancelled dialog ends here, before the source cue is removed, so the cue
    // stays where it was.
    if (!addPlayListItem(cue, target, position, clipRow, true)) {
        refreshTimeLine();
        return -1;
    }
    const int sourceClipRow = payload->getClipModelIndex().row();
    int sourceCueRow = payload->getCueModelIndex().row();
    // Within one clip the new cue pushes down those at or below its position: with the source at 2
    // and the new cue at 1, the source is now at 3. A cue moved to another clip shifts nothing in
    // its old one.
    if (clipRow == sourceClipRow && sourceCueRow >= position)
        ++sourceCueRow;
    removeCue(index(sourceClipRow, CheckColumn), sourceCueRow);
    refreshTimeLine();
    return position;
}

// ---- queries ---------------------------------------------------------------

bool CPlayListEditorModel::getClipItemByIndex(int row, CClipItem &clip) const
{
    return row >= 0 && m_show && m_show->getClipItemByIndex(quint32(row), clip);
}

bool CPlayListEditorModel::getCueItemByIndex(int clipRow, int cueRow, CCueItem &cue) const
{
    return clipRow >= 0 && m_show && m_show->getCueItemByIndex(quint32(clipRow), cueRow, cue);
}

int CPlayListEditorModel::getCueCountForClip(int row) const
{
    return row >= 0 && m_show ? m_show->getCueCountForClip(quint32(row)) : 0;
}

int CPlayListEditorModel::getClipCount() const
{
    return m_show ? m_show->getClipCount() : 0;
}

int CPlayListEditorModel::getPlaceholderCount() const
{
    return m_show ? m_show->getPlaceholderCount() : 0;
}

// ---- time line and display -------------------------------------------------

void CPlayListEditorModel::refreshTimeLine()
{
    // getClipTimeLineList() reports through firstRow where the rewriting has to start, and a
    // negative answer counts as 0. Moves and removals need this, since the place and length of one
    // clip shift the start of those after it.
    int firstRow = 0;
    m_show->getClipTimeLineList(firstRow);
    updateClipHTML(qMax(firstRow, 0), 0);
}

// rowsLeftOut counts from the last row upwards. Title, kind and validity cells are not rewritten
// here, so a change to them has to set its own role. The duration is told even when no row was
// touched.
void CPlayListEditorModel::updateClipHTML(int firstRow, int rowsLeftOut)
{
    const int end = rowCount() - qMax(rowsLeftOut, 0);
    // The sentinel's cells carry no time line.
    for (int row = qMax(firstRow, 1); row < end; ++row) {
        CClipItem clip;
        QStandardItem *main = item(row, MainColumn);
        if (!main || !m_show->getClipItemByIndex(quint32(row), clip))
            continue;
        main->setData(CUtil::millSecondsToTimeFormat(clip.getTimeLineValue()), TimelineTextRole);
        main->setData(m_isAutomationHidden, AutomationHiddenRole);
        main->setData(clip.getCueCount(), CueCountRole);
    }
    emit signalShowDuration(qint64(m_show->calculateShowDuration()));
}

void CPlayListEditorModel::slotHideAutomation()
{
    m_isAutomationHidden = true;
    updateClipHTML(0, 0);
}

void CPlayListEditorModel::slotShowAutomation()
{
    m_isAutomationHidden = false;
    updateClipHTML(0, 0);
}

// ---- flags -----------------------------------------------------------------

Qt::ItemFlags CPlayListEditorModel::flags(const QModelIndex &index) const
{
    // The empty area below the rows takes drops; the target is then invalid and the insertion
    // falls back to the last row.
    if (!index.isValid())
        return QStandardItemModel::flags(index) | Qt::ItemIsDropEnabled;
    // The sentinel takes drops but cannot be dragged, which keeps it at row 0.
    if (!index.parent().isValid() && index.row() == 0)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    return QStandardItemModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled
        | Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

// ---- drops and drags -------------------------------------------------------

QStringList CPlayListEditorModel::mimeTypes() const
{
    // A listed cue is offered as a drop format once a clip stands below the sentinel, in line with
    // the refusal in addPlayListItem().
    if (rowCount() > 1)
        return {kShowInfo, kCueInfo, kCplInfo, kSpecialClipInfo, kCueItem, kClipItem, kInputClip};
    return {kShowInfo, kCplInfo, kSpecialClipInfo, kCueItem, kClipItem, kInputClip};
}

// The row and column of the drop are ignored: the parent index is the item dropped on and becomes
// the target. The first format found picks the handler, and true is returned also when nothing was
// inserted.
bool CPlayListEditorModel::dropMimeData(
    const QMimeData *data, Qt::DropAction, int, int, const QModelIndex &parent)
{
    auto *payload = qobject_cast<CCustomMimeData *>(const_cast<QMimeData *>(data));
    if (!payload)
        return true;
    if (payload->hasFormat(kShowInfo))
        handleShowInfoDrop(payload, parent);
    else if (payload->hasFormat(kCueInfo))
        handleCueInfoDrop(payload, parent);
    else if (payload->hasFormat(kCplInfo))
        handleCplInfoDrop(payload, parent);
    else if (payload->hasFormat(kSpecialClipInfo))
        handleSpecialClipInfoDrop(payload, parent);
    else if (payload->hasFormat(kInputClip))
        handleInputClipInfoDrop(payload, parent);
    else if (payload->hasFormat(kCueItem))
        handleCueItemDrop(payload, parent, payload->isChecked());
    else if (payload->hasFormat(kClipItem))
        handleClipItemDrop(payload, parent, payload->isChecked());
    return true;
}

// A record the producer could not find (empty id or title) inserts nothing.
void CPlayListEditorModel::handleShowInfoDrop(CCustomMimeData *payload, const QModelIndex &target)
{
    const CShowInfo *show = payload->getShowInfo();
    if (!show || show->getId().isEmpty())
        return;
    // The flag and the target are set before the signal, because nothing is inserted yet: the show
    // has still to be fetched, and insertFetchedShow() uses m_dropIndex when the answer comes.
    m_isShowDroppedInsidePlaylist = true;
    m_dropIndex = target;
    emit signalShowDrop(*show, true);
}

void CPlayListEditorModel::handleCueInfoDrop(CCustomMimeData *payload, const QModelIndex &target)
{
    const CCueInfo *info = payload->getCueInfo();
    if (!info || info->getTitle().isEmpty())
        return;
    CCueItem cue;
    cue.setId(info->getTitle());
    cue.setTitle(info->getTitle());
    cue.setOffsetInMilliSeconds(info->getOffsetInMilliseconds());
    cue.setExpectedShowDurationInMilliseconds(info->getExpectedShowDurationInMilliseconds());
    int position = -1;
    int clipRow = -1;
    addPlayListItem(cue, target, position, clipRow, true);
    refreshTimeLine();
}

void CPlayListEditorModel::handleCplInfoDrop(CCustomMimeData *payload, const QModelIndex &target)
{
    const CCplInfo *cpl = payload->getCplInfo();
    if (!cpl || cpl->getId().isEmpty())
        return;
    const CMainStatus status = cachedMainStatus();
    CClipItem clip;
    clip.setClipType(ClipType::CplClip);
    clip.setDurationInMilliSeconds(cpl->getDurationInMilliseconds());
    clip.setId(cpl->getId());
    clip.setKind(cpl->getContentKind());
    clip.setTitle(cpl->getTitle());
    clip.setValidity(cpl->isClipValid(status.getLocalTime(), status.getIsImmersiveSoundConfigured()));
    clip.setError(qint32(cpl->getError()));
    clip.setDurationInFrames(cpl->getDurationInFrame());
    addPlayListItem(clip, target);
    refreshTimeLine();
}

void CPlayListEditorModel::handleSpecialClipInfoDrop(CCustomMimeData *payload, const QModelIndex &target)
{
    const CSpecialClipInfo *special = payload->getSpecialClipInfo();
    if (!special || special->getId().isEmpty())
        return;
    CClipItem clip;
    clip.setClipType(special->getClipType());
    clip.setDurationInMilliSeconds(special->getDurationInMilliseconds());
    clip.setId(special->getId());
    clip.setKind(special->getContentKind());
    clip.setTitle(special->getTitle());
    clip.setValidity(ItemValidity::Invalid);
    clip.setStereoscopicOutputMode(special->getStereoscopicOutputMode());
    addPlayListItem(clip, target);
    refreshTimeLine();
}

void CPlayListEditorModel::handleInputClipInfoDrop(CCustomMimeData *payload, const QModelIndex &target)
{
    const CInputClip *input = payload->getInputClipInfo();
    if (!input || input->getTitle().isEmpty())
        return;
    CClipItem clip;
    clip.setClipType(ClipType::InputClip);
    // The clip's duration takes 32 bits; the mask keeps the low half, so a length of up to
    // 4294967295 ms passes unchanged.
    clip.setDurationInMilliSeconds(quint32(input->getDurationInMilliseconds() & 0xffffffffULL));
    clip.setId(input->getTitle());
    clip.setKind(input->getContentKind());
    clip.setTitle(input->getTitle());
    clip.setValidity(ItemValidity::Invalid);
    clip.setInputType(input->getInputType());
    clip.setProjectorMacro(input->getProjectorMacro());
    clip.setNetworkInterface(input->getNetworkInterface());
    clip.setSourceIpAddress(input->getSourceIpAddress());
    clip.setSourcePort(input->getSourcePort());
    clip.setAudioPID(input->getAudioPID());
    clip.setVideoPID(input->getVideoPID());
    clip.setTextPID(input->getTextPID());
    clip.setAudioDelayInMilliseconds(input->getAudioDelayInMilliseconds());
    clip.setError(input->getError());
    const int row = addPlayListItem(clip, target);
    refreshTimeLine();
    // A clip without a length is announced by its row once it is in place, so that the receiver
    // can find it there.
    if (input->getDurationInMilliseconds() == 0)
        emit signalNewInputClipAdded(row);
}

QMimeData *CPlayListEditorModel::mimeData(const QModelIndexList &indexes) const
{
    auto *payload = new CCustomMimeData;
    for (const QModelIndex &index : indexes) {
        if (!index.isValid())
            continue;
        if (index.parent().isValid())
            cueItemMimeData(payload, index);
        else
            clipItemMimeData(payload, index);
    }
    return payload;
}

void CPlayListEditorModel::clipItemMimeData(CCustomMimeData *payload, QModelIndex index) const
{
    // The payload gets a copy, so that the drag does not depend on the clip in m_show, which is
    // removed during the move.
    auto *clip = new CClipItem;
    getClipItemByIndex(index.row(), *clip);
    payload->setClipItem(clip);
    payload->setMimeType(kClipItem);
    payload->setClipModelIndex(index);
    // The tick is read from the check cell, because the dragged index may be of another column.
    payload->setIsChecked(this->index(index.row(), CheckColumn).data(Qt::CheckStateRole).toInt() == Qt::Checked);
}

void CPlayListEditorModel::cueItemMimeData(CCustomMimeData *payload, QModelIndex index) const
{
    auto *cue = new CCueItem;
    getCueItemByIndex(index.parent().row(), index.row(), *cue);
    payload->setCueItem(cue);
    payload->setMimeType(kCueItem);
    payload->setClipModelIndex(index.parent());
    payload->setCueModelIndex(index);
    payload->setIsChecked(
        this->index(index.row(), CheckColumn, index.parent()).data(Qt::CheckStateRole).toInt() == Qt::Checked);
}

// ---- server load and save --------------------------------------------------

void CPlayListEditorModel::observeShowMediator()
{
    IShowMediatorInterface *shows = mediator();
    // One registration serves overlapping requests: with a read and a save pending the count is 2,
    // the first answer brings it to 1 and the second to 0, where answerArrived() unregisters.
    // Callers do this before sending, so that a quick answer is not missed.
    if (shows && !m_observedMediator) {
        shows->addObserver(this);
        m_observedMediator = shows;
    }
    ++m_pendingRequestCount;
}

void CPlayListEditorModel::answerArrived()
{
    if (--m_pendingRequestCount < 1) {
        m_pendingRequestCount = 0;
        // Removal goes to the mediator registered with, which is remembered, rather than to what
        // mediator() gives by now.
        if (m_observedMediator)
            m_observedMediator->removeObserver(this);
        m_observedMediator = nullptr;
    }
}

void CPlayListEditorModel::getShow(QString id)
{
    IShowMediatorInterface *shows = mediator();
    if (!shows)
        return;
    observeShowMediator();
    // Queued before the request goes out, as the answer does not tell what it was asked for;
    // slotShowDetailedInformation() takes the entries in the order sent.
    m_showReads.enqueue(ShowRead::Load);
    shows->getShow(id);
}

void CPlayListEditorModel::setShowDroppedInsidePlaylist(bool inside, QModelIndex target)
{
    // While a drop is already pending, the target stored by handleShowInfoDrop() stands and the
    // one given here is ignored.
    if (!m_isShowDroppedInsidePlaylist)
        m_dropIndex = target;
    m_isShowDroppedInsidePlaylist = inside;
}

// The show is copied into the signal, so the slot does not rely on the pointer after this call
// returns; a null show travels as an empty one.
void CPlayListEditorModel::notifyShow(int result, const CShowDetailedInformation *show)
{
    emit signalShowDetailedInformation(result, show ? *show : CShowDetailedInformation());
}

void CPlayListEditorModel::notifyAddShow(int result)
{
    emit signalAddShowNotify(result);
}

bool CPlayListEditorModel::findAlternativeClipError(const QString &title, qint32 &error) const
{
    CInputClip listed;
    if (!CModelFactory::instance()->getAlternativeClipModel()->getAlternativeClipById(title, listed))
        return false;
    error = listed.getError();
    return true;
}

void CPlayListEditorModel::insertAsOneBatch(const CShowDetailedInformation &show,
    const std::function<void(CClipItem &)> &insert)
{
    const int rowsBefore = rowCount();
    {
        // The inner block ends the batch before the signals below, so that an edit made by a
        // receiver is announced as usual. Each clip is copied because the insertion may change it.
        QScopedValueRollback<bool> batch(m_batch, true);
        for (const CClipItem *fetched : *show.getClips()) {
            CClipItem clip = *fetched;
            insert(clip);
        }
    }
    if (rowCount() == rowsBefore)
        return;
    emit signalClipCountModified();
    emit signalDataModified(true);
    emit signalExpandViewItems();
}

void CPlayListEditorModel::insertFetchedShow(const CShowDetailedInformation &show)
{
    QModelIndex clipTarget = m_dropIndex;  // invalid when its row is gone
    if (clipTarget.isValid() && clipTarget.parent().isValid())
        clipTarget = clipTarget.parent();
    int targetRow = clipTarget.isValid() ? clipTarget.row() : -1;
    const int column = clipTarget.isValid() ? clipTarget.column() : CheckColumn;
    insertAsOneBatch(show, [&](CClipItem &clip) {
        if (clip.getClipType() == ClipType::CplClip)
            clip.setValidity(cplValidity(clip));
        qint32 error = 0;
        if (clip.getClipType() == ClipType::InputClip && findAlternativeClipError(clip.getTitle(), error))
            clip.setError(error);
        // The target moves down one after each clip: dropped on row 2, three clips land on rows 3,
        // 4 and 5 in the show's order. The count holds because the caller sets m_keepPlaceholders,
        // so no row is removed in between.
        if (targetRow < 0) {
            addPlayListItemWithCues(clip, QModelIndex());
        } else {
            addPlayListItemWithCues(clip, index(targetRow, column));
            ++targetRow;
        }
    });
}

void CPlayListEditorModel::replaceByFetchedShow(const CShowDetailedInformation &show, ReadContent readContent)
{
    // The rows are not cleared in this method: the receiver of the signal has to leave a fresh
    // playlist before the emit returns, or the clips are added after the old ones.
    emit signalClearPlaylist();
    insertAsOneBatch(show, [this](CClipItem &clip) {
        if (clip.getClipType() == ClipType::CplClip)
            clip.setValidity(cplValidity(clip));
        addPlayListItemWithCues(clip, QModelIndex());
    });
    ++m_playlistGeneration;
    m_keptShowId = show.getId();
    // The key is made from the whole show: only when it is the server's.
    m_readContent = readContent == ReadContent::OfTheShow ? CShowContentKey::digestOf(show) : QString();
    emit signalShowDroppedOnTab(show.getContentTitleText());
    // Comes last, since insertAsOneBatch() may just have reported the playlist as modified.
    emit signalDataModified(false);
}

void CPlayListEditorModel::refreshAfterFetch()
{
    // Unlike refreshTimeLine(), this ignores the first changed row and rewrites from the top, so
    // the rows just inserted are covered in any case.
    int changedRow = 0;
    m_show->getClipTimeLineList(changedRow);
    updateClipHTML(0, 0);
}

void CPlayListEditorModel::slotShowDetailedInformation(int status, const CShowDetailedInformation &show)
{
    // A server copy is only compared and handed on: the playlist, the drop flag and the progress
    // indicator stay as they are. An empty queue is taken for a load.
    if (!m_showReads.isEmpty() && m_showReads.dequeue() == ShowRead::ServerCopy) {
        answerArrived();
        const bool unchanged = status == ResultCode::Success && CShowContentKey::digestOf(show) == m_readContent;
        emit signalServerCopyRead(status, show, unchanged);
        return;
    }
    emit signalShowAddedToPlayList(status);
    if (status != ResultCode::Success) {
        // When the show was to be added to the playlist, the load was aborted or no playlist
        // exists, a notification is enough and what is there stays. Otherwise the show was to
        // replace the playlist, which is emptied.
        if (m_isShowDroppedInsidePlaylist || m_abortShowAdd || !m_show)
            CNotificationManager::instance()->showRequestFailure(status);
        else
            dropPlaylistForUnreadShow(status);
    } else if (m_show) {
        {
            // Without this a CPL that follows a placeholder of the same kind in the fetched show
            // would take its place.
            QScopedValueRollback<bool> keep(m_keepPlaceholders, true);
            if (m_isShowDroppedInsidePlaylist)
                insertFetchedShow(show);
            else if (!m_abortShowAdd)
                replaceByFetchedShow(show);
        }
        refreshAfterFetch();
    }
    emit signalHideProgressIndicator();
    m_isShowDroppedInsidePlaylist = false;
    answerArrived();
}

void CPlayListEditorModel::dropPlaylistForUnreadShow(int status)
{
    // What stood here before was asked about before the show was asked
    // for; an edit or a save from here on would go to it, not to the show
    // asked for.
    purgePlayList();
    createNewPlayList();
    emit signalClipCountModified();
    emit signalDataModified(false);
    emit signalShowOpenFailed(status);
}

void CPlayListEditorModel::openUnsavedShow(const CShowDetailedInformation &show, const QString &readContent)
{
    if (!m_show)
        return;
    {
        QScopedValueRollback<bool> keep(m_keepPlaceholders, true);
        replaceByFetchedShow(show, ReadContent::Kept);
    }
    // The content here is this console's edit; what the server held when
    // the show was read is the kept key (empty when it was not kept).
    m_readContent = CShowContentKey::isDigest(readContent) ? readContent : QString();
    int changedRow = 0;
    m_show->getClipTimeLineList(changedRow);
    updateClipHTML(0, 0);
    // Follows the false sent by replaceByFetchedShow(), so that the content counts as unsaved.
    emit signalDataModified(true);
}

bool CPlayListEditorModel::addShow(QString title, QString id)
{
    IShowMediatorInterface *shows = mediator();
    if (!shows || !m_show)
        return false;
    const CMainStatus status = cachedMainStatus();
    const QString showId = id.isEmpty() ? CUtil::generateId() : id;
    // The header is overwritten before the document's size is known, so the six old values are
    // kept for a refusal; the indexes 0 to 5 further down follow this order.
    const QStringList header {m_show->getId(), m_show->getContentTitleText(), m_show->getAnnotationText(),
        m_show->getIssuer(), m_show->getIssueDate(), m_show->getCreator()};
    m_show->setContentTitleText(title);
    m_show->setCreator(status.getCurrentUser().getName());
    m_show->setIssuer(QStringLiteral("Pendrel"));
    m_show->setAnnotationText(QString());
    m_show->setId(showId);
    m_show->setIssueDate(
        CUtil::secondsToISODateTime(status.getLocalTimeWithTimeZoneDiff()) + status.getTimeZone());
    // The sentinel's empty clip is not sent: the clips go out keyed 0..n-1.
    m_show->removeClip(0);
    // A show the console could not open again is not saved.
    QString document;
    // The document is generated for the size check alone; the mediator is handed m_show, not this
    // text.
    CShowGenerator().generateShow(m_show, document);
    const QString tooLarge = CShowGenerator::refusal(document);
    document.clear();
    if (!tooLarge.isEmpty()) {
        // Rows and clips agree again once the sentinel's clip is back: while it is out, the clip
        // of row 3 sits under key 2.
        m_show->addClipItem(0, CClipItem());
        m_show->setId(header[0]);
        m_show->setContentTitleText(header[1]);
        m_show->setAnnotationText(header[2]);
        m_show->setIssuer(header[3]);
        m_show->setIssueDate(header[4]);
        m_show->setCreator(header[5]);
        CLogger::Warning(QStringLiteral("Show editor: the show \"%1\" is not saved - %2").arg(title, tooLarge));
        CNotificationManager::instance()->showNotification(tr("Save show"),
            tr("\"%1\" is not saved: its show document would be larger than the %2 MiB the console opens again. "
               "Remove clips or cues to save it.")
                .arg(title)
                .arg(CXmlIntake::ShowWritten.bytes / (1024 * 1024)),
            false, ErrorSeverityLevel::Error);
        return false;
    }
    observeShowMediator();
    // The id is kept only once the server has accepted the show.
    m_pendingSaves.enqueue({showId, m_playlistGeneration, CShowContentKey::digestOf(*m_show)});
    // The digest just queued was taken while the sentinel's clip was out, so it covers the clips
    // as sent and can be compared with that of a show read back.
    shows->addShow(m_show);
    m_show->addClipItem(0, CClipItem());
    return true;
}

void CPlayListEditorModel::slotAddShowNotify(int status)
{
    answerArrived();
    // Taken off the queue on failure too, or the next answer would be matched to this save.
    const PendingSave sent = m_pendingSaves.isEmpty() ? PendingSave{} : m_pendingSaves.dequeue();
    if (status != ResultCode::Success) {
        CNotificationManager::instance()->showRequestFailure(status);
        emit signalAddShowFailed(status);
        return;
    }
    // A save sent at generation 4 and answered after another show was opened finds a higher count
    // here: its id and content are not taken over, though the success is still told.
    if (!sent.id.isEmpty() && sent.playlistGeneration == m_playlistGeneration) {
        m_keptShowId = sent.id;
        m_readContent = sent.content;
    }
    emit signalAddShowSuccessful();
}

bool CPlayListEditorModel::replacesShowRead(const QString &id) const
{
    // Without a content key there is nothing to compare a server copy with, so a matching id alone
    // is not enough.
    return !id.isEmpty() && id == m_keptShowId && !m_readContent.isEmpty();
}

void CPlayListEditorModel::readServerCopy(const QString &id)
{
    IShowMediatorInterface *shows = mediator();
    if (!shows) {
        // Answers at once through the same signal, so a caller has to be ready for it before this
        // method returns.
        emit signalServerCopyRead(ResultCode::TransportFailure, CShowDetailedInformation(), false);
        return;
    }
    observeShowMediator();
    m_showReads.enqueue(ShowRead::ServerCopy);
    shows->getShow(id);
}

void CPlayListEditorModel::takeServerCopy(const CShowDetailedInformation &show)
{
    if (!m_show)
        return;
    {
        QScopedValueRollback<bool> keep(m_keepPlaceholders, true);
        // Works as a load does: placeholders stay, the old rows are cleared through the signal and
        // the playlist ends up reported as unmodified.
        replaceByFetchedShow(show);
    }
    refreshAfterFetch();
}
