#include "CCustomKdmItemModel.h"

#include "CApplication.h"
#include "CKdmInfo.h"
#include "CSmsMediatorManager.h"
#include "CUtil.h"
#include "ResultCode.h"
#include "RowDelegateCell.h"

#include <QSet>

#include <algorithm>

CCustomKdmItemModel::CCustomKdmItemModel(QObject *parent)
    : TCheckableRowTable(ColumnCount, parent)
{
    // Connected before the model observes anything: an answer relayed from
    // the engine's thread before its slot is connected would be lost.
    connect(this, &CCustomKdmItemModel::signalUpdateCurrentList, this,
        &CCustomKdmItemModel::slotUpdateCurrentList);
    connect(this, &CCustomKdmItemModel::signalKdmDelete, this, &CCustomKdmItemModel::slotKdmDelete);
    connect(
        this, &CCustomKdmItemModel::signalKdmDeleteByCplId, this, &CCustomKdmItemModel::slotKdmDeleteByCplId);
    connect(this, &CCustomKdmItemModel::signalNotifyKdmDeleteErrors, this,
        &CCustomKdmItemModel::slotNotifyKdmDeleteErrors);
    IKdmListMediatorInterface *kdms = mediator();
    m_registration
        = std::make_unique<TObserverRegistration<IKdmListMediatorInterface, IKdmListObserverInterface>>(
            kdms, this);
    // The first request takes the request turn: the model is made when the
    // content page is first opened, whose own refresh follows at once and
    // would otherwise ask for the same list a second time.
    if (kdms && m_road.takeRequestTurn())
        kdms->getKdmList();
}

CCustomKdmItemModel::~CCustomKdmItemModel()
{
    m_registration.reset();
}

IKdmListMediatorInterface *CCustomKdmItemModel::mediator() const
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getKdmMediator() : nullptr;
}

int CCustomKdmItemModel::recordCount() const
{
    return int(m_road.records().size());
}

QVariant CCustomKdmItemModel::recordData(int row, int column, int role) const
{
    const KdmItemRow &state = m_rows.at(row);
    const CKdmInfo &kdm = m_road.records().at(row);
    switch (column) {
    case IconColumn:
        if (role == Qt::DisplayRole)
            return m_iconHtml.value(int(state.validity));
        return role == Qt::TextAlignmentRole ? QVariant(int(Qt::AlignVCenter)) : QVariant();
    case HtmlColumn:
        return RowDelegateCell::data(role, kdm);
    default:
        break;
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (column) {
    case IdColumn:
        return kdm.getId();
    case TitleColumn:
        return kdm.getTitle();
    case IngestDateColumn:
        return quint64(qMax<qint64>(0, kdm.getIngestDate()));
    case ValidityColumn:
        return QString::number(int(state.validity));
    case CertKindTextColumn:
        return QString::number(int(state.certKind));
    case CertKindColumn:
        return int(state.certKind);
    case CplIdColumn:
        return kdm.getCplId();
    default:
        return QVariant();
    }
}

void CCustomKdmItemModel::refreshKdmData(ListRead why)
{
    IKdmListMediatorInterface *kdms = mediator();
    if (kdms && m_road.takeRequestTurn(why))
        kdms->getKdmList();
}

void CCustomKdmItemModel::slotUpdateCurrentList(int status, const CKdmInformation &kdmList)
{
    IKdmListMediatorInterface *kdms = mediator();
    if (kdms && m_road.takeOwedRead()) {
        kdms->getKdmList();
        return;
    }
    takeListAnswer(status, kdmList);
    if (kdms && m_road.takeReadAgain())
        kdms->getKdmList();
}

void CCustomKdmItemModel::takeListAnswer(int status, const CKdmInformation &kdmList)
{
    // The ticked ids are read while the rows still show the records they
    // were built from: the answer replaces them.
    const QSet<QString> checked = checkedRowSet(IdColumn);
    bool changed = true;
    if (!m_road.takeAnswer(status, kdmList, &changed)) {
        emit signalModelRefreshFailed(status);
        return;
    }
    if (changed)
        m_rowsCurrent = false;
    if (!rowsAsBuilt()) {
        beginResetModel();
        buildRows(checked);
        endResetModel();
    }
    emit signalModelRefreshed();
}

void CCustomKdmItemModel::buildRows(const QSet<QString> &checked)
{
    const qint64 localTime = m_road.mainStatus().getLocalTime();
    const QList<CKdmInfo> &records = m_road.records();
    m_rows.clear();
    m_rows.reserve(records.size());
    m_edits.clear();
    m_iconHtml.clear();
    for (const CKdmInfo &kdm : records) {
        const ItemValidity validity = kdm.isKdmValid(localTime);
        m_rows.append({validity, kdm.getKdmCertKind(), checkOf(checked, kdm.getId())});
        if (!m_iconHtml.contains(int(validity)))
            m_iconHtml.insert(int(validity), CUtil::getIconForKdmByValidityInHtml(validity));
    }
    m_rowsCurrent = true;
}

bool CCustomKdmItemModel::rowsAsBuilt() const
{
    if (!m_rowsCurrent)
        return false;
    const QList<CKdmInfo> &records = m_road.records();
    if (records.size() != m_rows.size())
        return false;
    const qint64 localTime = m_road.mainStatus().getLocalTime();
    for (qsizetype row = 0; row < records.size(); ++row) {
        if (records.at(row).isKdmValid(localTime) != m_rows.at(row).validity)
            return false;
    }
    return true;
}

bool CCustomKdmItemModel::getKdm(const QModelIndex &index, CKdmInfo &kdm) const
{
    return getKdmById(getRemoveItemId(index), kdm);
}

bool CCustomKdmItemModel::getKdmById(QString id, CKdmInfo &kdm) const
{
    return m_road.find(id, kdm);
}

QString CCustomKdmItemModel::getRemoveItemId(const QModelIndex &index) const
{
    return index.isValid() ? index.sibling(index.row(), IdColumn).data().toString() : QString();
}

QString CCustomKdmItemModel::rowId(int row) const
{
    return data(index(row, IdColumn)).toString();
}

void CCustomKdmItemModel::deleteMultiple(QStringList ids)
{
    IKdmListMediatorInterface *kdms = mediator();
    if (kdms)
        m_deleteRun.start(ids, [this](const QString &id) {
            const CKdmInfo *kdm = m_road.findRecord(id);
            return kdm ? kdm->getTitle() : id;
        });
    // An empty list deletes nothing: no request goes out, and the list is
    // fetched again as after any delete.
    if (ids.isEmpty()) {
        refreshKdmData();
        return;
    }
    if (kdms) {
        m_road.changeSent();
        kdms->deleteKdm(ids);
    }
}

void CCustomKdmItemModel::deleteKeysOfComposition(const QString &cplId)
{
    if (IKdmListMediatorInterface *kdms = mediator()) {
        m_road.changeSent();
        kdms->deleteKdmByCplId(cplId);
    }
}

void CCustomKdmItemModel::getKdmDeleteErrors()
{
    const QStringList ids = checkedRowTexts(IdColumn);
    if (!ids.isEmpty())
        getKdmDeleteErrors(ids);
}

void CCustomKdmItemModel::getKdmDeleteErrors(const QModelIndex &index)
{
    getKdmDeleteErrors(QStringList {getRemoveItemId(index)});
}

void CCustomKdmItemModel::getKdmDeleteErrors(QStringList ids)
{
    if (IKdmListMediatorInterface *kdms = mediator())
        kdms->getKdmDeleteErrors(ids);
}

void CCustomKdmItemModel::getKdmDetails(ContentDelErrorMap errors)
{
    emit signalKdmDeleteErrors(m_deleteRun.takeConflicts(m_road.deleteItems(errors)), QStringLiteral("KDM"));
}

void CCustomKdmItemModel::slotKdmDelete(int status, const QStringList &ids)
{
    // The server refuses a list whole for one key it no longer holds: the
    // run's keys go again one at a time, each answered on its own.
    IKdmListMediatorInterface *kdms = mediator();
    if (ResultCode::itemNotFound(status) && ids.size() > 1 && kdms
        && std::all_of(ids.begin(), ids.end(), [this](const QString &id) { return m_deleteRun.awaits(id); })) {
        // The list asked for behind the refused one may come before these
        // deletes, and a read is then owed behind them.
        m_road.changeSent();
        for (const QString &id : ids)
            kdms->deleteKdm({id});
        // The list is asked for behind them, as after any delete.
        refreshKdmData();
        return;
    }
    const bool inRun = m_deleteRun.answer(ids, status);
    if (status != ResultCode::Success) {
        // A delete of the run is told with the others once all are answered.
        if (!inRun)
            m_road.succeeded(status);
        return;
    }
    const QSet<QString> deleted(ids.begin(), ids.end());
    // Every run of deleted rows goes at once, the last run first.
    for (int last = rowCount() - 1; last >= 0; --last) {
        if (!deleted.contains(rowId(last)))
            continue;
        int first = last;
        while (first > 0 && deleted.contains(rowId(first - 1)))
            --first;
        dropRows(first, last - first + 1);
        last = first;
    }
}

void CCustomKdmItemModel::dropRows(int first, int count)
{
    beginRemoveRows(QModelIndex(), first, first + count - 1);
    takeRows(first, count);
    m_road.removeRecords(first, count);
    // The held list is no longer the server's answer: the next answer
    // builds the rows anew.
    m_rowsCurrent = false;
    endRemoveRows();
}

void CCustomKdmItemModel::slotKdmDeleteByCplId(int status, const QString &)
{
    if (m_road.succeeded(status))
        refreshKdmData();
}

void CCustomKdmItemModel::slotNotifyKdmDeleteErrors(int status, const ContentDelErrorMap &errors)
{
    emit signalKdmDeleteErrors(status, errors);
}

void CCustomKdmItemModel::notifyKdmList(int result, CKdmInformation *kdms)
{
    emit signalUpdateCurrentList(result, kdms ? *kdms : CKdmInformation());
}

void CCustomKdmItemModel::notifyKdmDelete(int result, QStringList ids)
{
    emit signalKdmDelete(result, ids);
}

void CCustomKdmItemModel::notifyKdmDeleteByCplId(int result, QString cplId)
{
    emit signalKdmDeleteByCplId(result, cplId);
}

void CCustomKdmItemModel::notifyKdmGetDelError(int result, QMap<QString, QVector<unsigned int>> errors)
{
    emit signalNotifyKdmDeleteErrors(result, errors);
}
