/*
 * Presents the shows as a table and carries list reads, deletes and exports to the show mediator.
 * Answers come back in the notify methods, which only emit signals; for the list, deletes and
 * conflicts, slots connected in the constructor do the rest. m_road holds the records and rules on
 * list requests and their answers, m_rows holds the state beside the records, and m_deleteRun
 * follows a batch of deletes. Row n must stand for record n, so both have to change together.
 */
#include "CCustomShowItemModel.h"

#include "CApplication.h"
#include "CCustomMimeData.h"
#include "CShowInfo.h"
#include "CSmsMediatorManager.h"
#include "CUtil.h"
#include "ResultCode.h"
#include "RowDelegateCell.h"

#include <QBrush>

CCustomShowItemModel::CCustomShowItemModel(QObject *parent)
    : TCheckableRowTable(ColumnCount, parent)
{
    // The slots are connected before the registration below, so that they are in place as soon as
    // the mediator knows this observer.
    connect(this, &CCustomShowItemModel::signalUpdateCurrentList, this,
        &CCustomShowItemModel::slotUpdateCurrentList);
    connect(this, &CCustomShowItemModel::signalShowDelete, this, &CCustomShowItemModel::slotShowDelete);
    connect(this, &CCustomShowItemModel::signalNotifyShowDeleteErrors, this,
        &CCustomShowItemModel::slotNotifyShowDeleteErrors);
    m_registration = std::make_unique<TObserverRegistration<IShowMediatorInterface, IShowObserverInterface>>(
        mediator(), this);
}

CCustomShowItemModel::~CCustomShowItemModel()
{
    m_registration.reset();
}

IShowMediatorInterface *CCustomShowItemModel::mediator() const
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getShowMediator() : nullptr;
}

namespace {

// The key of a validity icon's HTML: templates (shows with placeholder
// clips) have icons of their own.
int iconKey(ItemValidity validity, bool placeholders)
{
    // Doubling leaves the lowest bit for the placeholder flag, so no two pairs share a key:
    // validity 2 gives 4 for a show and 5 for a template.
    return int(validity) * 2 + (placeholders ? 1 : 0);
}

QString oneOrZero(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

int CCustomShowItemModel::recordCount() const
{
    return int(m_road.records().size());
}

QVariant CCustomShowItemModel::recordData(int row, int column, int role) const
{
    const ShowItemRow &state = m_rows.at(row);
    const CShowInfo &show = m_road.records().at(row);
    switch (column) {
    case IconColumn:
        if (role == Qt::DisplayRole)
            return m_iconHtml.value(iconKey(state.validity, show.getHasPlaceholderClips()));
        if (role == Qt::BackgroundRole)
            return QBrush(CUtil::getColorForShow(show.getTitle()), Qt::SolidPattern);
        return role == Qt::TextAlignmentRole ? QVariant(int(Qt::AlignVCenter)) : QVariant();
    case HtmlColumn:
        return RowDelegateCell::data(role, show);
    default:
        break;
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (column) {
    case IdColumn:
        return show.getId();
    case TitleColumn:
        return show.getTitle();
    case ValidityColumn:
        return QString::number(int(state.validity));
    case IngestDateColumn:
        return quint64(show.getIngestDate());
    case DurationColumn:
        return quint64(show.getDurationInMilliseconds());
    case PlaceholderColumn:
        return oneOrZero(show.getHasPlaceholderClips());
    case ImmersiveColumn:
        return oneOrZero(show.getHasImmersiveSoundTrack());
    default:
        return QVariant();
    }
}

void CCustomShowItemModel::refreshShowList(ListRead why)
{
    IShowMediatorInterface *shows = mediator();
    // The mediator is tested first, so a request turn is taken only when there is something to
    // send it through.
    if (shows && m_road.takeRequestTurn(why))
        shows->getShowList();
}

void CCustomShowItemModel::refreshShowListAfterChange()
{
    m_road.changeSent();
    refreshShowList();
}

void CCustomShowItemModel::slotUpdateCurrentList(int status, const CShowInformation &showList)
{
    IShowMediatorInterface *shows = mediator();
    // An answer overtaken by a change is dropped here: the rows stay, neither refresh signal is
    // emitted, and the list is asked for once more.
    if (shows && m_road.takeOwedRead()) {
        shows->getShowList();
        return;
    }
    // The ticked ids are read while the rows still show the records they
    // were built from: the answer replaces them.
    const QSet<QString> checked = checkedRowSet(IdColumn);
    if (m_road.takeAnswer(status, showList)) {
        populateItems(checked);
        emit signalModelRefreshed();
    } else {
        emit signalModelRefreshFailed(status);
    }
    if (shows && m_road.takeReadAgain())
        shows->getShowList();
}

void CCustomShowItemModel::populateItems()
{
    populateItems(checkedRowSet(IdColumn));
}

void CCustomShowItemModel::populateItems(const QSet<QString> &checked)
{
    // One status serves the whole build, so the rows are judged against the same local time and
    // immersive setting.
    const CMainStatus status = m_road.mainStatus();
    const qint64 localTime = status.getLocalTime();
    const bool immersive = status.getIsImmersiveSoundConfigured();
    const QList<CShowInfo> &records = m_road.records();
    QVector<ShowItemRow> rows;
    rows.reserve(records.size());
    QHash<int, QString> iconHtml;
    for (const CShowInfo &show : records) {
        const ItemValidity validity = show.isShowValid(localTime, immersive);
        rows.append({validity, checkOf(checked, show.getId())});
        const int key = iconKey(validity, show.getHasPlaceholderClips());
        if (!iconHtml.contains(key))
            iconHtml.insert(key, show.getHasPlaceholderClips() ? CUtil::getIconForTemplateByValidityInHtml(validity)
                                                               : CUtil::getIconForShowByValidityInHtml(validity));
    }
    // The old rows go and the new ones come, each in one change, not a
    // reset: the views' proxies keep their mapping of the list, so that an
    // index a view holds of it stays one of the list.
    if (!m_rows.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
        m_rows.clear();
        m_edits.clear();
        endRemoveRows();
    }
    // The icons are exchanged while the table has no rows, so no row looks up its icon in the
    // wrong hash.
    m_iconHtml = std::move(iconHtml);
    if (!rows.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, int(rows.size()) - 1);
        m_rows = std::move(rows);
        endInsertRows();
    }
}

bool CCustomShowItemModel::getShow(const QModelIndex &index, CShowInfo &show) const
{
    return getShowById(getShowInfoId(index), show);
}

QString CCustomShowItemModel::getShowInfoId(const QModelIndex &index) const
{
    // Reads the id through the index's own model rather than by row number, so an index of a
    // sorted or filtered proxy gives the right show as long as the proxy keeps the columns.
    return index.isValid() ? index.sibling(index.row(), IdColumn).data().toString() : QString();
}

bool CCustomShowItemModel::getShowById(QString id, CShowInfo &show) const
{
    return m_road.find(id, show);
}

QString CCustomShowItemModel::getShowIdByTitle(QString title) const
{
    for (const CShowInfo &show : m_road.records()) {
        if (show.getTitle() == title)
            return show.getId();
    }
    return QString();
}

bool CCustomShowItemModel::isShowTitleAvailable(QString title) const
{
    for (const CShowInfo &show : m_road.records()) {
        if (show.getTitle() == title)
            return false;
    }
    // Also the answer when no records are held; holdsList() tells whether there is a list behind
    // it.
    return true;
}

void CCustomShowItemModel::getShowDeleteErrors()
{
    const QStringList ids = checkedRowTexts(IdColumn);
    if (!ids.isEmpty())
        getShowDeleteErrors(ids);
}

void CCustomShowItemModel::getShowDeleteErrors(const QModelIndex &index)
{
    getShowDeleteErrors(QStringList {getShowInfoId(index)});
}

void CCustomShowItemModel::getShowDeleteErrors(QStringList ids)
{
    if (IShowMediatorInterface *shows = mediator())
        shows->getShowDeleteErrors(ids);
}

void CCustomShowItemModel::deleteMultiple(QStringList ids)
{
    IShowMediatorInterface *shows = mediator();
    if (!shows)
        return;
    // The run starts before the first request goes, since slotShowDelete matches answers against
    // it. The function passed names an id by its held record, which slotShowDelete removes once
    // the show is deleted, or by the id itself when there is no record.
    m_deleteRun.start(ids, [this](const QString &id) {
        const CShowInfo *show = m_road.findRecord(id);
        return show ? show->getTitle() : id;
    });
    m_road.changeSent();
    for (const QString &id : std::as_const(ids))
        shows->deleteShow(id);
}

void CCustomShowItemModel::exportShow(QString id)
{
    if (IShowMediatorInterface *shows = mediator())
        shows->exportShow(id);
}

void CCustomShowItemModel::getShowDetails(ContentDelErrorMap errors)
{
    // Items the run finds already gone are taken out and kept for its notice; the rest goes to the
    // listeners, even as an empty list.
    emit signalShowDeleteErrors(m_deleteRun.takeConflicts(m_road.deleteItems(errors)), QStringLiteral("SHOW"));
}

void CCustomShowItemModel::slotShowDelete(int status, const QString &id)
{
    // The run hears of the answer before the status is looked at, because successes count towards
    // its end too.
    const bool inRun = m_deleteRun.answer({id}, status);
    if (status != ResultCode::Success) {
        // A delete of the run is told with the others once all are answered.
        if (!inRun)
            m_road.succeeded(status);
        return;
    }
    // The first record of that id goes, and its row with it: row n shows
    // record n of the held list.
    const QList<CShowInfo> &records = m_road.records();
    // The removal needs a position, so the list is searched row by row. With ids A, B, C and B
    // deleted, found is 1; row 1 and record 1 go, and C moves to position 1 in both.
    int found = -1;
    for (int row = 0; row < records.size() && found < 0; ++row) {
        if (records.at(row).getId() == id)
            found = row;
    }
    // A found of -1 means the id is not held, for instance because a newer list came first; the
    // second test keeps the removal within existing rows.
    if (found < 0 || found >= m_rows.size())
        return;
    beginRemoveRows(QModelIndex(), found, found);
    takeRows(found, 1);
    m_road.removeRecords(found, 1);
    endRemoveRows();
}

void CCustomShowItemModel::slotNotifyShowDeleteErrors(int status, const ContentDelErrorMap &errors)
{
    emit signalShowDeleteErrors(status, errors);
}

QMimeData *CCustomShowItemModel::mimeData(const QModelIndexList &indexes) const
{
    // Unlike Qt's default, an empty index list also gets a payload. An index stands for a cell, so
    // two cells of one row pass the same show twice.
    auto *payload = new CCustomMimeData;
    for (const QModelIndex &index : indexes) {
        if (!index.isValid())
            continue;
        auto *show = new CShowInfo;
        getShowById(getShowInfoId(index), *show);
        payload->setShowInfo(show);
    }
    payload->setMimeType(QStringLiteral("CShowInfo"));
    return payload;
}

void CCustomShowItemModel::notifyShowList(int result, CShowInformation *shows)
{
    // The signal carries a copy, so the slots do not depend on the mediator's object, and null
    // becomes an empty list. Emitting also lets Qt queue the work to the model's thread if the
    // answer arrives on another.
    emit signalUpdateCurrentList(result, shows ? *shows : CShowInformation());
}

void CCustomShowItemModel::notifyShowDelete(int result, QString id)
{
    emit signalShowDelete(result, id);
}

void CCustomShowItemModel::notifyExportShow(int result, QString showPlaylist)
{
    emit signalShowExported(result, showPlaylist);
}

void CCustomShowItemModel::notifyShowGetDelError(int result, QMap<QString, QVector<unsigned int>> errors)
{
    emit signalNotifyShowDeleteErrors(result, errors);
}
