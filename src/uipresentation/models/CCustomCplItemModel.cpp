#include "CCustomCplItemModel.h"

#include "CApplication.h"
#include "CCplInfo.h"
#include "CCustomMimeData.h"
#include "CHeapReturn.h"
#include "CSharedCellItems.h"
#include "CSlicedRowBuilder.h"
#include "CSlicedRowDisposal.h"
#include "CSmsMediatorManager.h"
#include "CUtil.h"
#include "ItemDataRoles.h"

#include <QBrush>
#include <QCoreApplication>
#include <QSignalBlocker>

CCustomCplItemModel::CCustomCplItemModel(QObject *parent)
    : QStandardItemModel(parent)
    , m_rowBuilder(new CSlicedRowBuilder(this))
    , m_rowDisposal(new CSlicedRowDisposal(this))
{
    connect(m_rowBuilder, &CSlicedRowBuilder::finished, this, &CCustomCplItemModel::signalRowsPrepared);
    // The rows freed were much memory.
    connect(m_rowDisposal, &CSlicedRowDisposal::finished, this,
        [this] { CHeapReturn::afterLargeList(m_road.records().size()); });
    connect(this, &CCustomCplItemModel::signalUpdateCurrentList, this,
        &CCustomCplItemModel::slotUpdateCurrentList);
    connect(this, &CCustomCplItemModel::signalCplDelete, this, &CCustomCplItemModel::slotCplDelete);
    connect(this, &CCustomCplItemModel::signalStartCplCheck, this, &CCustomCplItemModel::slotStartCplCheck);
    connect(this, &CCustomCplItemModel::signalCancelCplCheck, this, &CCustomCplItemModel::slotCancelCplCheck);
    connect(this, &CCustomCplItemModel::signalNotifyCplDeleteErrors, this,
        &CCustomCplItemModel::slotNotifyCplDeleteErrors);
    ICplMediatorInterface *cpls = mediator();
    m_registration
        = std::make_unique<TObserverRegistration<ICplMediatorInterface, ICplObserverInterface>>(cpls, this);
    // Sent past the gate: a refresh before this answer asks again.
    if (cpls)
        cpls->getCplList();
    setColumnCount(ColumnCount);
}

CCustomCplItemModel::~CCustomCplItemModel()
{
    m_rowBuilder->reset();
    m_registration.reset();
}

ICplMediatorInterface *CCustomCplItemModel::mediator() const
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getCplMediator() : nullptr;
}

const QStringList &CCustomCplItemModel::groupKinds()
{
    static const QStringList kinds = {QStringLiteral("Trailer"), QStringLiteral("Teaser"),
        QStringLiteral("Advertisement"), QStringLiteral("PSA"), QStringLiteral("Policy"),
        QStringLiteral("Transitional"), QStringLiteral("Rating"), QStringLiteral("Feature"),
        QStringLiteral("Short"), QStringLiteral("Test"), QStringLiteral("Break")};
    return kinds;
}

QString CCustomCplItemModel::otherGroupTitle()
{
    // The kind combo of the composition list names the same group.
    return QObject::tr("Other");
}

int CCustomCplItemModel::groupOf(const QString &kind)
{
    const QStringList &kinds = groupKinds();
    for (int group = 0; group < kinds.size(); ++group) {
        if (kind.compare(kinds.at(group), Qt::CaseInsensitive) == 0)
            return group;
    }
    return KindGroupCount;
}

bool CCustomCplItemModel::isGroupHeader(const QStandardItem *item)
{
    return item && item->data(GroupHeaderRole).toBool();
}

void CCustomCplItemModel::refreshCplList()
{
    ICplMediatorInterface *cpls = mediator();
    if (cpls && m_road.takeRequestTurn())
        cpls->getCplList();
}

void CCustomCplItemModel::slotUpdateCurrentList(int status, const CCplInformation &cplList)
{
    bool changed = true;
    if (!m_road.takeAnswer(status, cplList, &changed)) {
        emit signalModelRefreshFailed(status);
        return;
    }
    if (changed) {
        m_rowsCurrent = false;
        m_rowBuilder->reset();
        populateFormatList();
    }
    emit signalNewFormatsArrived(m_formatList);
    emit signalModelRefreshed();
}

void CCustomCplItemModel::populateFormatList()
{
    m_formatList.clear();
    for (const CCplInfo &cpl : m_road.records()) {
        const QString format = CUtil::getClipFormat(&cpl);
        if (!m_formatList.contains(format))
            m_formatList.append(format);
    }
    m_formatList.sort();
}

void CCustomCplItemModel::enableSetItemsInGroups(bool inGroups)
{
    m_itemsInGroups = inGroups;
    if (rowsAsBuilt(inGroups))
        return;
    // Every row anew: the views take them in one reset, not in a change
    // for every row, and the old rows are freed a slice at a time after.
    beginResetModel();
    {
        const QSignalBlocker quiet(this);
        m_rowDisposal->dispose(takeAllRows());
        m_groupItems.clear();
        m_groupTitleItems.clear();
        m_rowsCurrent = false;
        if (m_itemsInGroups)
            populateItemsInGroups();
        else
            populateItems();
    }
    endResetModel();
}

QVector<QList<QStandardItem *>> CCustomCplItemModel::takeAllRows()
{
    // From the last row: each take then moves no other row.
    QVector<QList<QStandardItem *>> rows(rowCount());
    for (int row = rowCount() - 1; row >= 0; --row)
        rows[row] = takeRow(row);
    return rows;
}

QVector<int> CCustomCplItemModel::validities(const CMainStatus &status) const
{
    QVector<int> validity;
    validity.reserve(m_road.records().size());
    for (const CCplInfo &cpl : m_road.records())
        validity.append(int(cpl.isClipValid(status.getLocalTime(), status.getIsImmersiveSoundConfigured())));
    return validity;
}

void CCustomCplItemModel::noteRowsBuilt(bool inGroups, const CMainStatus &status)
{
    m_rowsCurrent = true;
    m_rowsInGroups = inGroups;
    m_rowsGroupTitle = otherGroupTitle();
    m_rowsValidity = validities(status);
}

bool CCustomCplItemModel::rowsAsBuilt(bool inGroups) const
{
    return m_rowsCurrent && m_rowsInGroups == inGroups && m_rowsGroupTitle == otherGroupTitle()
        && !checkIfItemsAreSelected() && m_rowsValidity == validities(m_road.mainStatus());
}

QList<QStandardItem *> CCustomCplItemModel::makeRow(
    const CCplInfo &cpl, const CMainStatus &status, CSharedCellItems &shared) const
{
    const ItemValidity validity
        = cpl.isClipValid(status.getLocalTime(), status.getIsImmersiveSoundConfigured());
    const bool beingChecked = cpl.getContentState() == ContentState::ContentStateBeingChecked;
    const QString kind = cpl.getContentKind();
    const QString validityText = QString::number(int(validity));

    // The cells that rows have alike share their roles (CSharedCellItems).
    QStandardItem *check = shared.copy(CheckColumn, QString(), [] {
        auto *item = new QStandardItem;
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setData(Qt::Unchecked, Qt::CheckStateRole);
        return item;
    });
    QStandardItem *colour = shared.copy(KindColourColumn, kind, [&kind] {
        auto *item = new QStandardItem;
        item->setData(QBrush(CUtil::getColorCodeForClipByKind(kind), Qt::SolidPattern), Qt::BackgroundRole);
        return item;
    });
    QStandardItem *icon = shared.copy(IconColumn, beingChecked ? QString() : validityText, [&] {
        auto *item = new QStandardItem(beingChecked ? CUtil::getIconForClipByContentState()
                                                    : CUtil::getIconForClipByValidityInHtml(validity));
        item->setData(int(Qt::AlignVCenter), Qt::TextAlignmentRole);
        if (beingChecked)
            item->setData(true, BeingCheckedRole);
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
        item->setData(false, BeingCheckedRole);
        return item;
    });
    html->setData(cpl.getTitle(), TitleRole);
    html->setData(cpl.getId(), IdRole);
    html->setData(beingChecked, BeingCheckedRole);

    auto *ingestDate = new QStandardItem;
    ingestDate->setData(quint64(cpl.getIngestDate()), Qt::DisplayRole);
    auto *duration = new QStandardItem;
    duration->setData(quint64(cpl.getDurationInMilliseconds()), Qt::DisplayRole);
    auto *size = new QStandardItem;
    size->setData(CUtil::byteToGigaByte(cpl.getTotalSizeInBytes()), Qt::DisplayRole);

    return {check, colour, icon, html, new QStandardItem(cpl.getId()), new QStandardItem(cpl.getTitle()),
        shared.text(ValidityColumn, validityText), shared.text(KindColumn, kind),
        shared.text(FormatColumn, CUtil::getClipFormat(&cpl)), ingestDate, duration, size,
        shared.text(
            ImmersiveColumn, cpl.getHasImmersiveSoundTrack() ? QStringLiteral("1") : QStringLiteral("0"))};
}

void CCustomCplItemModel::prepareRows()
{
    if (!m_road.hasList() || m_rowBuilder->building() || rowsPrepared())
        return;
    const CMainStatus status = m_road.mainStatus();
    m_preparedShared = std::make_unique<CSharedCellItems>();
    m_preparedList = m_road.list();
    m_preparedValidity = validities(status);
    m_rowBuilder->start(int(m_road.records().size()), [this, status](int index) {
        return makeRow(m_road.records().at(index), status, *m_preparedShared);
    });
}

bool CCustomCplItemModel::rowsPrepared() const
{
    return m_rowBuilder->ready() && m_preparedList == m_road.list()
        && m_preparedValidity.size() == m_road.records().size();
}

bool CCustomCplItemModel::preparingRows() const
{
    return m_rowBuilder->building();
}

QVector<QList<QStandardItem *>> CCustomCplItemModel::takePreparedRows(const CMainStatus &status)
{
    const bool fits = rowsPrepared() && m_preparedValidity == validities(status);
    QVector<QList<QStandardItem *>> rows = fits ? m_rowBuilder->take() : QVector<QList<QStandardItem *>>();
    m_rowBuilder->reset();
    m_preparedShared.reset();
    m_preparedList = nullptr;
    return rows;
}

void CCustomCplItemModel::populateItems()
{
    if (!m_road.hasList())
        return;
    const CMainStatus status = m_road.mainStatus();
    const QVector<QList<QStandardItem *>> prepared = takePreparedRows(status);
    CSharedCellItems shared;
    const QList<CCplInfo> &records = m_road.records();
    for (int index = 0; index < records.size(); ++index)
        appendRow(prepared.isEmpty() ? makeRow(records.at(index), status, shared) : prepared.at(index));
    noteRowsBuilt(false, status);
}

void CCustomCplItemModel::populateItemsInGroups()
{
    if (!m_road.hasList())
        return;
    m_groupItems = QVector<QStandardItem *>(GroupCount, nullptr);
    m_groupTitleItems = QVector<QStandardItem *>(GroupCount, nullptr);
    // Each row goes into its group item as it is built, before the group
    // items join the model, which costs no change signal per composition.
    const CMainStatus status = m_road.mainStatus();
    const QVector<QList<QStandardItem *>> prepared = takePreparedRows(status);
    CSharedCellItems shared;
    const QList<CCplInfo> &records = m_road.records();
    for (int index = 0; index < records.size(); ++index) {
        const CCplInfo &cpl = records.at(index);
        QStandardItem *&groupItem = m_groupItems[groupOf(cpl.getContentKind())];
        if (!groupItem) {
            groupItem = new QStandardItem;
            groupItem->setData(true, GroupHeaderRole);
            groupItem->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            groupItem->setData(Qt::Unchecked, Qt::CheckStateRole);
        }
        groupItem->appendRow(prepared.isEmpty() ? makeRow(cpl, status, shared) : prepared.at(index));
    }

    for (int group = 0; group < GroupCount; ++group) {
        QStandardItem *groupItem = m_groupItems.at(group);
        if (!groupItem)
            continue;
        auto *title = new QStandardItem(group < KindGroupCount ? groupKinds().at(group) : otherGroupTitle());
        title->setData(true, GroupHeaderRole);
        title->setDragEnabled(false);
        m_groupTitleItems[group] = title;

        QList<QStandardItem *> header {groupItem};
        for (int column = 1; column <= 2; ++column) {
            auto *empty = new QStandardItem;
            empty->setData(true, GroupHeaderRole);
            empty->setFlags(Qt::ItemIsEnabled);
            header.append(empty);
        }
        header.append(title);
        appendRow(header);
    }
    noteRowsBuilt(true, status);
}

bool CCustomCplItemModel::getCplById(QString id, CCplInfo &cpl) const
{
    return m_road.find(id, cpl);
}

QString CCustomCplItemModel::getCplInfoId(const QModelIndex &index) const
{
    return index.isValid() ? index.sibling(index.row(), IdColumn).data().toString() : QString();
}

bool CCustomCplItemModel::getCpl(const QModelIndex &index, CCplInfo &cpl) const
{
    return getCplById(getCplInfoId(index), cpl);
}

void CCustomCplItemModel::startCplCheck(const QModelIndex &index)
{
    if (ICplMediatorInterface *cpls = mediator())
        cpls->startCplCheck(getCplInfoId(index));
}

void CCustomCplItemModel::cancelCplCheck(const QModelIndex &index)
{
    if (ICplMediatorInterface *cpls = mediator())
        cpls->cancelCplCheck(getCplInfoId(index));
}

void CCustomCplItemModel::getCplDeleteErrors()
{
    QStringList ids;
    auto take = [&ids](QStandardItem *parent, int row) {
        QStandardItem *check = parent->child(row, CheckColumn);
        if (check && !isGroupHeader(check) && check->checkState() == Qt::Checked)
            ids.append(parent->child(row, IdColumn)->text());
    };
    QStandardItem *root = invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        QStandardItem *top = root->child(row, CheckColumn);
        if (isGroupHeader(top)) {
            for (int child = 0; child < top->rowCount(); ++child)
                take(top, child);
        } else {
            take(root, row);
        }
    }
    if (!ids.isEmpty())
        getCplDeleteErrors(ids);
}

void CCustomCplItemModel::getCplDeleteErrors(const QModelIndex &index)
{
    getCplDeleteErrors(QStringList {getCplInfoId(index)});
}

void CCustomCplItemModel::getCplDeleteErrors(QStringList ids)
{
    if (ICplMediatorInterface *cpls = mediator())
        cpls->getCplDeleteErrors(ids);
}

void CCustomCplItemModel::getCplErrorDetails(ContentDelErrorMap errors)
{
    emit signalCplErrorDetails(m_road.deleteItems(errors), QStringLiteral("CPL"));
}

void CCustomCplItemModel::deleteMultiple(QStringList ids)
{
    ICplMediatorInterface *cpls = mediator();
    if (!cpls)
        return;
    for (const QString &id : std::as_const(ids))
        cpls->deleteCpl(id);
}

bool CCustomCplItemModel::checkIfItemsAreSelected() const
{
    const QStandardItem *root = invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        const QStandardItem *top = root->child(row, CheckColumn);
        if (top->checkState() == Qt::Checked)
            return true;
        for (int child = 0; child < top->rowCount(); ++child) {
            if (top->child(child, CheckColumn)->checkState() == Qt::Checked)
                return true;
        }
    }
    return false;
}

void CCustomCplItemModel::checkAllRows(bool checked)
{
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    QStandardItem *root = invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        QStandardItem *top = root->child(row, CheckColumn);
        CSharedCellItems::setCheckState(top, state);
        if (m_itemsInGroups) {
            for (int child = 0; child < top->rowCount(); ++child)
                CSharedCellItems::setCheckState(top->child(child, CheckColumn), state);
        }
    }
}

void CCustomCplItemModel::slotCplDelete(int status, const QString &id)
{
    if (!m_road.succeeded(status))
        return;
    // The server deleted it: the held list loses it whether or not a row
    // shows it.
    m_road.remove(id);
    m_rowBuilder->reset();
    QStandardItem *root = invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        QStandardItem *top = root->child(row, CheckColumn);
        if (!isGroupHeader(top)) {
            if (root->child(row, IdColumn)->text() == id) {
                removeRow(row);
                return;
            }
            continue;
        }
        for (int child = 0; child < top->rowCount(); ++child) {
            if (top->child(child, IdColumn)->text() != id)
                continue;
            top->removeRow(child);
            if (top->rowCount() == 0) {
                const int group = m_groupItems.indexOf(top);
                if (group >= 0) {
                    m_groupItems[group] = nullptr;
                    m_groupTitleItems[group] = nullptr;
                }
                removeRow(row);
            }
            return;
        }
    }
}

void CCustomCplItemModel::slotStartCplCheck(int status, const QString &)
{
    m_road.succeeded(status);
}

void CCustomCplItemModel::slotCancelCplCheck(int status, const QString &)
{
    m_road.succeeded(status);
}

void CCustomCplItemModel::slotNotifyCplDeleteErrors(int status, const ContentDelErrorMap &errors)
{
    emit signalCplDeleteErrors(status, errors);
}

QMimeData *CCustomCplItemModel::mimeData(const QModelIndexList &indexes) const
{
    auto *payload = new CCustomMimeData;
    for (const QModelIndex &index : indexes) {
        if (!index.isValid())
            continue;
        auto *cpl = new CCplInfo;
        getCplById(getCplInfoId(index), *cpl);
        payload->setCplInfo(cpl);
    }
    payload->setMimeType(QStringLiteral("CCplInfo"));
    return payload;
}

void CCustomCplItemModel::notifyCplList(int result, CCplInformation *cpls)
{
    emit signalUpdateCurrentList(result, cpls ? *cpls : CCplInformation());
}

void CCustomCplItemModel::notifyCplDelete(int result, QString id)
{
    emit signalCplDelete(result, id);
}

void CCustomCplItemModel::notifyStartCplCheck(int result, QString id)
{
    emit signalStartCplCheck(result, id);
}

void CCustomCplItemModel::notifyCancelCplCheck(int result, QString id)
{
    emit signalCancelCplCheck(result, id);
}

void CCustomCplItemModel::notifyCplGetDelError(int result, QMap<QString, QVector<unsigned int>> errors)
{
    emit signalNotifyCplDeleteErrors(result, errors);
}
