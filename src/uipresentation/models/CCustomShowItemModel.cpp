#include "CCustomShowItemModel.h"

#include "CApplication.h"
#include "CCustomMimeData.h"
#include "CShowInfo.h"
#include "CSmsMediatorManager.h"
#include "CUtil.h"
#include "ItemDataRoles.h"

#include <QBrush>

CCustomShowItemModel::CCustomShowItemModel(QObject *parent)
    : QStandardItemModel(parent)
    , CStandardItemCheckStates(this)
{
    connect(this, &CCustomShowItemModel::signalUpdateCurrentList, this,
        &CCustomShowItemModel::slotUpdateCurrentList);
    connect(this, &CCustomShowItemModel::signalShowDelete, this, &CCustomShowItemModel::slotShowDelete);
    connect(this, &CCustomShowItemModel::signalNotifyShowDeleteErrors, this,
        &CCustomShowItemModel::slotNotifyShowDeleteErrors);
    m_registration = std::make_unique<TObserverRegistration<IShowMediatorInterface, IShowObserverInterface>>(
        mediator(), this);
    setColumnCount(ColumnCount);
}

CCustomShowItemModel::~CCustomShowItemModel()
{
    m_registration.reset();
}

IShowMediatorInterface *CCustomShowItemModel::mediator() const
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getShowMediator() : nullptr;
}

void CCustomShowItemModel::refreshShowList()
{
    IShowMediatorInterface *shows = mediator();
    if (shows && m_road.takeRequestTurn())
        shows->getShowList();
}

void CCustomShowItemModel::slotUpdateCurrentList(int status, const CShowInformation &showList)
{
    if (!m_road.takeAnswer(status, showList)) {
        emit signalModelRefreshFailed(status);
        return;
    }
    populateItems();
    emit signalModelRefreshed();
}

void CCustomShowItemModel::populateItems()
{
    removeRows(0, rowCount());
    for (const CShowInfo &show : m_road.records()) {
        QList<QStandardItem *> row;
        setRowItem(&show, row);
        appendRow(row);
    }
}

void CCustomShowItemModel::setRowItem(const CShowInfo *show, QList<QStandardItem *> &row)
{
    const CMainStatus status = m_road.mainStatus();
    const ItemValidity validity
        = show->isShowValid(status.getLocalTime(), status.getIsImmersiveSoundConfigured());

    auto *check = new QStandardItem;
    check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    check->setData(Qt::Unchecked, Qt::CheckStateRole);

    auto *icon = new QStandardItem(show->getHasPlaceholderClips()
            ? CUtil::getIconForTemplateByValidityInHtml(validity)
            : CUtil::getIconForShowByValidityInHtml(validity));
    icon->setData(int(Qt::AlignVCenter), Qt::TextAlignmentRole);
    icon->setFlags(Qt::NoItemFlags);
    icon->setData(QBrush(CUtil::getColorForShow(show->getTitle()), Qt::SolidPattern), Qt::BackgroundRole);

    auto *html = new QStandardItem;
    html->setData(show->getTitle(), TitleRole);
    html->setData(show->getId(), IdRole);
    html->setData(1, MarqueeEditorRole);

    auto *ingestDate = new QStandardItem;
    ingestDate->setData(quint64(show->getIngestDate()), Qt::DisplayRole);
    auto *duration = new QStandardItem;
    duration->setData(quint64(show->getDurationInMilliseconds()), Qt::DisplayRole);

    row = {check, icon, html, new QStandardItem(show->getId()), new QStandardItem(show->getTitle()),
        new QStandardItem(QString::number(int(validity))), ingestDate, duration,
        new QStandardItem(show->getHasPlaceholderClips() ? QStringLiteral("1") : QStringLiteral("0")),
        new QStandardItem(show->getHasImmersiveSoundTrack() ? QStringLiteral("1") : QStringLiteral("0"))};
}

bool CCustomShowItemModel::getShow(const QModelIndex &index, CShowInfo &show) const
{
    return getShowById(getShowInfoId(index), show);
}

QString CCustomShowItemModel::getShowInfoId(const QModelIndex &index) const
{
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
    return true;
}

bool CCustomShowItemModel::checkIfItemsAreSelected() const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row, CheckColumn)->checkState() == Qt::Checked)
            return true;
    }
    return false;
}

void CCustomShowItemModel::checkAllRows(bool checked)
{
    QModelIndexList cells;
    cells.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        cells << index(row, CheckColumn);
    setCheckStates(cells, checked ? Qt::Checked : Qt::Unchecked);
}

void CCustomShowItemModel::getShowDeleteErrors()
{
    QStringList ids;
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row, CheckColumn)->checkState() == Qt::Checked)
            ids.append(item(row, IdColumn)->text());
    }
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
    emit signalShowDeleteErrors(m_road.deleteItems(errors), QStringLiteral("SHOW"));
}

void CCustomShowItemModel::slotShowDelete(int status, const QString &id)
{
    if (!m_road.succeeded(status))
        return;
    int found = -1;
    for (int row = 0; row < rowCount() && found < 0; ++row) {
        if (item(row, IdColumn)->text() == id)
            found = row;
    }
    m_road.remove(id);
    if (found >= 0)
        removeRow(found);
}

void CCustomShowItemModel::slotNotifyShowDeleteErrors(int status, const ContentDelErrorMap &errors)
{
    emit signalShowDeleteErrors(status, errors);
}

QMimeData *CCustomShowItemModel::mimeData(const QModelIndexList &indexes) const
{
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
