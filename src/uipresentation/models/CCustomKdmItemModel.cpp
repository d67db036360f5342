#include "CCustomKdmItemModel.h"

#include "CApplication.h"
#include "CKdmInfo.h"
#include "CSharedCellItems.h"
#include "CSmsMediatorManager.h"
#include "CUtil.h"
#include "ItemDataRoles.h"

#include <QSet>

CCustomKdmItemModel::CCustomKdmItemModel(QObject *parent)
    : QStandardItemModel(parent)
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
    setColumnCount(ColumnCount);
    IKdmListMediatorInterface *kdms = mediator();
    m_registration
        = std::make_unique<TObserverRegistration<IKdmListMediatorInterface, IKdmListObserverInterface>>(
            kdms, this);
    // Sent past the gate: a refresh before this answer asks again.
    if (kdms)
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

void CCustomKdmItemModel::refreshKdmData()
{
    IKdmListMediatorInterface *kdms = mediator();
    if (kdms && m_road.takeRequestTurn())
        kdms->getKdmList();
}

void CCustomKdmItemModel::slotUpdateCurrentList(int status, const CKdmInformation &kdmList)
{
    bool changed = true;
    if (!m_road.takeAnswer(status, kdmList, &changed)) {
        emit signalModelRefreshFailed(status);
        return;
    }
    if (changed)
        m_rowsCurrent = false;
    if (!rowsAsBuilt()) {
        removeRows(0, rowCount());
        populateItems();
    }
    emit signalModelRefreshed();
}

void CCustomKdmItemModel::populateItems()
{
    const qint64 localTime = m_road.mainStatus().getLocalTime();
    CSharedCellItems shared;
    for (const CKdmInfo &kdm : m_road.records()) {
        QList<QStandardItem *> row;
        setRowItem(kdm, localTime, shared, row);
        appendRow(row);
    }
    m_rowsCurrent = true;
    m_rowsValidity = validities(localTime);
}

QVector<int> CCustomKdmItemModel::validities(qint64 localTime) const
{
    QVector<int> validity;
    validity.reserve(m_road.records().size());
    for (const CKdmInfo &kdm : m_road.records())
        validity.append(int(kdm.isKdmValid(localTime)));
    return validity;
}

bool CCustomKdmItemModel::rowsAsBuilt() const
{
    return m_rowsCurrent && !checkIfItemsAreSelected()
        && m_rowsValidity == validities(m_road.mainStatus().getLocalTime());
}

void CCustomKdmItemModel::setRowItem(
    const CKdmInfo &kdm, qint64 localTime, CSharedCellItems &shared, QList<QStandardItem *> &row) const
{
    const ItemValidity validity = kdm.isKdmValid(localTime);
    const int certKind = int(kdm.getKdmCertKind());
    const QString validityText = QString::number(int(validity));
    const QString certKindText = QString::number(certKind);

    // The cells that rows have alike share their roles (CSharedCellItems).
    QStandardItem *check = shared.copy(CheckColumn, QString(), [] {
        auto *item = new QStandardItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setData(Qt::Unchecked, Qt::CheckStateRole);
        return item;
    });
    QStandardItem *icon = shared.copy(IconColumn, validityText, [validity] {
        auto *item = new QStandardItem(CUtil::getIconForKdmByValidityInHtml(validity));
        item->setData(int(Qt::AlignVCenter), Qt::TextAlignmentRole);
        item->setFlags(Qt::NoItemFlags);
        return item;
    });

    // A copy of a prototype holding every role of the cell, so that its own
    // roles, once set, take no more room than they need.
    QStandardItem *html = shared.copy(HtmlColumn, QString(), [] {
        auto *item = new QStandardItem;
        item->setData(1, MarqueeEditorRole);
        item->setData(QString(), TitleRole);
        item->setData(QString(), IdRole);
        return item;
    });
    html->setData(kdm.getTitle(), TitleRole);
    html->setData(kdm.getId(), IdRole);

    // Numbers that are sorted are stored as numbers.
    auto *ingestDate = new QStandardItem;
    ingestDate->setData(quint64(qMax<qint64>(0, kdm.getIngestDate())), Qt::DisplayRole);
    QStandardItem *certKindNumber = shared.copy(CertKindColumn, certKindText, [certKind] {
        auto *item = new QStandardItem;
        item->setData(certKind, Qt::DisplayRole);
        return item;
    });

    row = {check, icon, html, new QStandardItem(kdm.getId()), new QStandardItem(kdm.getTitle()), ingestDate,
        shared.text(ValidityColumn, validityText), shared.text(CertKindTextColumn, certKindText),
        certKindNumber, new QStandardItem(kdm.getCplId())};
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

void CCustomKdmItemModel::deleteMultiple(QStringList ids)
{
    // An empty list deletes nothing: no request goes out, and the list is
    // fetched again as after any delete.
    if (ids.isEmpty()) {
        refreshKdmData();
        return;
    }
    if (IKdmListMediatorInterface *kdms = mediator())
        kdms->deleteKdm(ids);
}

bool CCustomKdmItemModel::checkIfItemsAreSelected() const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row, CheckColumn)->checkState() == Qt::Checked)
            return true;
    }
    return false;
}

void CCustomKdmItemModel::checkAllRows(bool checked)
{
    for (int row = 0; row < rowCount(); ++row)
        CSharedCellItems::setCheckState(item(row, CheckColumn), checked ? Qt::Checked : Qt::Unchecked);
}

void CCustomKdmItemModel::getKdmDeleteErrors()
{
    QStringList ids;
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row, CheckColumn)->checkState() == Qt::Checked)
            ids.append(item(row, IdColumn)->text());
    }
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
    emit signalKdmDeleteErrors(m_road.deleteItems(errors), QStringLiteral("KDM"));
}

void CCustomKdmItemModel::slotKdmDelete(int status, const QStringList &ids)
{
    if (!m_road.succeeded(status))
        return;
    const QSet<QString> deleted(ids.begin(), ids.end());
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (deleted.contains(item(row, IdColumn)->text()))
            removeRow(row);
    }
    for (const QString &id : ids)
        m_road.remove(id);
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
