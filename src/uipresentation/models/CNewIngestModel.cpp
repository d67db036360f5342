#include "CNewIngestModel.h"

#include "CAddIngestJobInformation.h"
#include "CApplication.h"
#include "CCacheData.h"
#include "CCplInfo.h"
#include "CDroppedListing.h"
#include "CHeapReturn.h"
#include "CKdmInfo.h"
#include "CMainStatus.h"
#include "CNewIngestRow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CShowInfo.h"
#include "CSmsMediatorManager.h"
#include "CUtil.h"
#include "ItemDataRoles.h"
#include "ResultCode.h"

#include <QSignalBlocker>
#include <QStandardItem>
#include <QTimerEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// The server answers this when it holds no scan of the storage.
constexpr int SourceNeverScanned = 10644;
constexpr int PollPeriodMs = 1000;

CMainStatus cachedMainStatus()
{
    CMainStatus status;
    if (CApplication::m_cache)
        CApplication::m_cache->getMainStatus(status);
    return status;
}

void showFailure(int result)
{
    CNotificationManager::instance()->showNotificationForErrorCode(result);
}

// A request the operator made: a dropped connection is told too.
void showRequestFailure(int result)
{
    CNotificationManager::instance()->showRequestFailure(result);
}

// The record at the indexed position of the list, when the id is known.
template <typename Record>
bool findIndexed(
    const QHash<QString, qsizetype> &index, const QList<Record> &list, const QString &id, Record &out)
{
    const auto found = index.constFind(id);
    if (found == index.constEnd())
        return false;
    out = list.at(*found);
    return true;
}

} // namespace

struct CNewIngestModel::PendingAnswer
{
    CExternalStorageParsingInformation answer;
    // The next item: the shows, then the CPLs, then the keys, counted on.
    qsizetype next = 0;
    qint64 localTime = 0;
    bool immersive = false;
    // The model's lists are the answer's: its records are indexed where
    // they stand, not copied.
    bool adopted = false;
};

CNewIngestModel::CNewIngestModel(QWidget *parent)
    : QStandardItemModel(parent)
    , m_parsingResult(std::make_unique<CExternalStorageParsingInformation>())
{
    connect(this, qOverload<int, CExternalStorageInformation>(&CNewIngestModel::signalExternalStorageList),
        this, &CNewIngestModel::slotExternalStorageList);
    connect(
        this, &CNewIngestModel::signalParseExternalStorage, this, &CNewIngestModel::slotParseExternalStorage);
    connect(this, &CNewIngestModel::signalStopExternalStorageParsing, this,
        &CNewIngestModel::slotStopExternalStorageParsing);
    connect(this, &CNewIngestModel::signalGetExternalStorageParsingStatus, this,
        &CNewIngestModel::slotGetExternalStorageParsingStatus);
    connect(this, &CNewIngestModel::signalAddIngestJobsResult, this, &CNewIngestModel::slotAddIngestJobs);
    setColumnCount(CNewIngestRow::ColumnCount);
    // Observing only once every answer's slot is connected.
    m_ingestJobMediator
        = CApplication::m_smsMediator ? CApplication::m_smsMediator->getIngestJobMediator() : nullptr;
    m_registration
        = std::make_unique<TObserverRegistration<IIngestJobMediatorInterface, IIngestJobObserverInterface>>(
            m_ingestJobMediator, this);
    m_statusRequestAllowed = true;
}

CNewIngestModel::~CNewIngestModel()
{
    // No callback may run while the model is torn down.
    m_registration.reset();
    if (m_parsingStatusTimerId != 0)
        killTimer(m_parsingStatusTimerId);
    if (m_sliceTimerId != 0)
        killTimer(m_sliceTimerId);
}

void CNewIngestModel::getExternalStorages()
{
    if (m_ingestJobMediator)
        m_ingestJobMediator->getExternalStorageList();
}

CExternalStorageInformation *CNewIngestModel::getExternalStorageList() const
{
    return m_externalStorageList.get();
}

void CNewIngestModel::parseExternalStorage(QString url, CParsingOptions *options)
{
    if (url.isEmpty())
        return;
    storeSlicesLeft();
    m_externalStorageUrl = url;
    m_heldAnswer.clear();
    m_parsingOptions = options ? *options : CParsingOptions();
    m_statusRequestAllowed = true;
    sendParseRequest();
}

void CNewIngestModel::checkExternalStorageParsingStatus(QString url, CParsingOptions *options, bool scanAll)
{
    if (url.isEmpty())
        return;
    storeSlicesLeft();
    m_externalStorageUrl = url;
    m_heldAnswer.clear();
    m_parsingOptions = options ? *options : CParsingOptions();
    m_scanAllOn = scanAll;
    clearModelRows();
    sendStatusRequest();
}

void CNewIngestModel::stopExternalStorageParsing()
{
    if (m_parsingState == int(ParsingState::Idle) || m_parsingState == int(ParsingState::Completed))
        return;
    sendStopRequest();
}

void CNewIngestModel::clearModelRows()
{
    if (m_scanAllOn)
        return;
    dropRows();
}

void CNewIngestModel::dropListing()
{
    resetParsingReportTimer(newIngestModelTimer::Stop);
    const bool scanning = m_parsingState == int(ParsingState::ScanInProgress)
        || m_parsingState == int(ParsingState::UpdateInProgress) || m_parseAnswers.awaited();
    if (scanning)
        sendStopRequest();
    m_statusAnswers.drop();
    m_parseAnswers.drop();
    m_stopAnswers.drop();
    m_parsingState = int(ParsingState::Idle);
    m_totalFilesCount = 0;
    m_processedFilesCount = 0;
    m_statusRequestAllowed = true;
    m_scanAllOn = false;
    dropRows();
    // The server interfaces keep the records of the last status read, to
    // read the next one against: with the rows gone, they would hold a
    // whole listing on their own.
    if (m_statusAsked && m_ingestJobMediator) {
        m_statusAsked = false;
        m_ingestJobMediator->forgetParsingStatus();
    }
}

bool CNewIngestModel::releasingDroppedRows() const
{
    return findChild<CDroppedListing *>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

void CNewIngestModel::dropRows()
{
    dropSlicesLeft();
    m_heldAnswer.clear();
    if (rowCount() > 0) {
        removeRows(0, rowCount());
        renewEmptyRoot();
    }
    if (m_rows.isEmpty() && m_parsingResult->getCplInfoList()->isEmpty()
        && m_parsingResult->getShowInfoList()->isEmpty() && m_parsingResult->getKdmInfoList()->isEmpty())
        return;
    new CDroppedListing(std::exchange(m_rows, {}),
        std::exchange(m_parsingResult, std::make_unique<CExternalStorageParsingInformation>()),
        {std::exchange(m_showIndex, {}), std::exchange(m_cplIndex, {}), std::exchange(m_kdmIndex, {})}, this);
}

void CNewIngestModel::renewEmptyRoot()
{
    const QSignalBlocker quiet(this);
    clear();
    setColumnCount(CNewIngestRow::ColumnCount);
}

QVariant CNewIngestModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() >= m_rows.size())
        return QStandardItemModel::data(index, role);
    if (index.column() == CNewIngestRow::CheckColumn && role == Qt::CheckStateRole)
        return m_rows.at(index.row()).checkStateData();
    // A cell's own item (a cell written to) answers first.
    if (const QStandardItem *cell = item(index.row(), index.column())) {
        const QVariant own = cell->data(role);
        if (own.isValid())
            return own;
    }
    return m_rows.at(index.row()).data(index.column(), role);
}

Qt::ItemFlags CNewIngestModel::flags(const QModelIndex &index) const
{
    if (index.isValid() && !index.parent().isValid() && index.column() == CNewIngestRow::CheckColumn
        && index.row() < m_rows.size())
        return m_rows.at(index.row()).checkFlags();
    return QStandardItemModel::flags(index);
}

bool CNewIngestModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CNewIngestRow *row = role == Qt::CheckStateRole ? checkRow(index) : nullptr;
    if (!row)
        return QStandardItemModel::setData(index, value, role);
    const QVariant before = row->checkStateData();
    row->setCheckStateData(value);
    if (row->checkStateData() != before)
        emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

void CNewIngestModel::setCheckStates(const QModelIndexList &cells, Qt::CheckState state)
{
    int top = -1;
    int bottom = -1;
    for (const QModelIndex &cell : cells) {
        CNewIngestRow *row = checkRow(cell);
        if (!row || !row->isCheckable() || (row->hasCheckState() && row->checkState() == state))
            continue;
        row->setCheckState(state);
        top = top < 0 ? cell.row() : std::min(top, cell.row());
        bottom = std::max(bottom, cell.row());
    }
    if (top >= 0) {
        emit dataChanged(index(top, CNewIngestRow::CheckColumn), index(bottom, CNewIngestRow::CheckColumn),
            {Qt::CheckStateRole});
    }
}

CNewIngestRow *CNewIngestModel::checkRow(const QModelIndex &index)
{
    if (!index.isValid() || index.model() != this || index.parent().isValid()
        || index.column() != CNewIngestRow::CheckColumn || index.row() >= m_rows.size())
        return nullptr;
    return &m_rows[index.row()];
}

void CNewIngestModel::setScanAllOn(bool scanAllOn)
{
    m_scanAllOn = scanAllOn;
}

int CNewIngestModel::getParsingState() const
{
    return m_parsingState;
}

void CNewIngestModel::manageParsingEndedState()
{
    markPresentItems();
    resetParsingReportTimer(newIngestModelTimer::Stop);
    emit signalManageParsingCompletedState(ResultCode::Success);
}

void CNewIngestModel::addIngestJob()
{
    CAddIngestJobInformation jobs;
    for (int row = 0; row < rowCount(); ++row) {
        if (m_rows.at(row).checkState() != Qt::Checked)
            continue;
        CAddIngestJobInfo job;
        job.setTitle(textAt(row, CNewIngestRow::TitleColumn));
        job.setItemId(textAt(row, CNewIngestRow::IdColumn));
        job.setExternalStorageUrl(textAt(row, CNewIngestRow::UrlColumn));
        job.setItemType(ItemType(index(row, CNewIngestRow::TypeColumn).data().toInt()));
        jobs.addNewIngestJob(job);
    }
    // The engine copies the list when it queues the request.
    if (m_ingestJobMediator)
        m_ingestJobMediator->addIngestJobs(&jobs);
}

void CNewIngestModel::uncheckAllRows()
{
    QModelIndexList cells;
    cells.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        cells << index(row, CNewIngestRow::CheckColumn);
    setCheckStates(cells, Qt::Unchecked);
}

unsigned long long CNewIngestModel::getIngestItemSize(int row)
{
    if (row < 0 || row >= rowCount()
        || index(row, CNewIngestRow::TypeColumn).data().toInt() != int(ItemType::CPL))
        return 0;
    // Read in place: select all adds up the size of every row.
    const auto found = m_cplIndex.constFind(textAt(row, CNewIngestRow::IdColumn));
    return found == m_cplIndex.constEnd() ? 0 : m_parsingResult->getCplInfoList()->at(*found).getTotalSizeInBytes();
}

int CNewIngestModel::getFileType(QModelIndex index)
{
    if (!index.isValid() || index.row() >= rowCount())
        return 0;
    return this->index(index.row(), CNewIngestRow::TypeColumn).data().toInt();
}

bool CNewIngestModel::getShowInfo(QModelIndex index, CShowInfo &show)
{
    return index.isValid() && getShowById(textAt(index.row(), CNewIngestRow::IdColumn), show);
}

bool CNewIngestModel::getCplInfo(QModelIndex index, CCplInfo &cpl)
{
    return index.isValid() && getCplById(textAt(index.row(), CNewIngestRow::IdColumn), cpl);
}

bool CNewIngestModel::getKdmInfo(QModelIndex index, CKdmInfo &kdm)
{
    return index.isValid() && getKdmById(textAt(index.row(), CNewIngestRow::IdColumn), kdm);
}

bool CNewIngestModel::getShowById(QString id, CShowInfo &show) const
{
    return findIndexed(m_showIndex, *m_parsingResult->getShowInfoList(), id, show);
}

bool CNewIngestModel::getCplById(QString id, CCplInfo &cpl) const
{
    return findIndexed(m_cplIndex, *m_parsingResult->getCplInfoList(), id, cpl);
}

bool CNewIngestModel::getKdmById(QString id, CKdmInfo &kdm) const
{
    return findIndexed(m_kdmIndex, *m_parsingResult->getKdmInfoList(), id, kdm);
}

void CNewIngestModel::selectFromURL(ItemType itemType, QString id, QString url, QString options)
{
    if (m_ingestJobMediator)
        m_ingestJobMediator->selectFromURL(itemType, id, url, options);
}

void CNewIngestModel::setParsingReportTimerPeriodicity(newIngestModelTimer::Periodicity periodicity)
{
    if (periodicity == newIngestModelTimer::Every1000Ms || periodicity == newIngestModelTimer::Stop)
        resetParsingReportTimer(periodicity);
}

void CNewIngestModel::resetParsingReportTimer(int periodicity)
{
    if (m_parsingStatusTimerId != 0) {
        killTimer(m_parsingStatusTimerId);
        m_parsingStatusTimerId = 0;
    }
    if (periodicity != newIngestModelTimer::Stop)
        m_parsingStatusTimerId = startTimer(periodicity);
}

void CNewIngestModel::makeConnections() { }

void CNewIngestModel::notifyExternalStorageList(int result, CExternalStorageInformation *storages)
{
    emit signalExternalStorageList(result, storages ? *storages : CExternalStorageInformation());
}

void CNewIngestModel::notifyParseExternalStorage(int result)
{
    emit signalParseExternalStorage(result);
}

void CNewIngestModel::notifyExternalStorageParsingStatus(
    int result, CExternalStorageParsingInformation *information)
{
    emit signalGetExternalStorageParsingStatus(
        result, information ? *information : CExternalStorageParsingInformation());
}

void CNewIngestModel::notifyParsingReport(int result, CParsingReport *report)
{
    emit signalGetParsingReport(result, report ? *report : CParsingReport());
}

void CNewIngestModel::notifyAddIngestJobs(int result)
{
    emit signalAddIngestJobsResult(result);
}

void CNewIngestModel::notifyStopExternalStorageParsing(int result)
{
    emit signalStopExternalStorageParsing(result);
}

void CNewIngestModel::timerEvent(QTimerEvent *event)
{
    if (m_sliceTimerId != 0 && event->timerId() == m_sliceTimerId) {
        storeSlice();
        return;
    }
    if (event->timerId() != m_parsingStatusTimerId || m_parsingStatusTimerId == 0) {
        QStandardItemModel::timerEvent(event);
        return;
    }
    if (!m_statusRequestAllowed)
        return;
    m_statusRequestAllowed = false;
    sendStatusRequest();
}

void CNewIngestModel::slotExternalStorageList(int result, const CExternalStorageInformation &storages)
{
    if (result != ResultCode::Success) {
        emit signalExternalStorageListNotRead(result);
        return;
    }
    m_externalStorageList = std::make_unique<CExternalStorageInformation>(storages);
    emit signalExternalStorageList();
}

void CNewIngestModel::slotParseExternalStorage(int result)
{
    if (m_parseAnswers.staleAnswer())
        return;
    storeSlicesLeft();
    if (result != ResultCode::Success) {
        emit signalManageParsingCompletedState(result);
        showFailure(result);
        return;
    }
    clearModelRows();
    // Also after a parse the model asked for itself (the server had lost its
    // scan), whose status request left the gate closed: polling goes on.
    m_statusRequestAllowed = true;
    setParsingReportTimerPeriodicity(newIngestModelTimer::Every1000Ms);
}

void CNewIngestModel::slotStopExternalStorageParsing(int result)
{
    if (m_stopAnswers.staleAnswer())
        return;
    storeSlicesLeft();
    if (result != ResultCode::Success) {
        showRequestFailure(result);
        return;
    }
    manageParsingEndedState();
    clearModelRows();
    emit signalClearScanStatusWidgets();
}

void CNewIngestModel::slotGetExternalStorageParsingStatus(
    int result, const CExternalStorageParsingInformation &information)
{
    if (m_statusAnswers.staleAnswer()) {
        // The answer of a dropped listing: what it carried (a long listing
        // read on the engine's thread) is freed on its way out, after the
        // dropped rows were, and given back as theirs was.
        CHeapReturn::afterLargeList(information.itemCount());
        return;
    }
    storeSlicesLeft();
    if (result == SourceNeverScanned) {
        sendParseRequest();
        return;
    }
    if (result != ResultCode::Success) {
        // The scan cannot be followed any further: it ends as a refused
        // parse ends, so the page takes its indicator and Stop away.
        m_parsingState = int(ParsingState::Idle);
        resetParsingReportTimer(newIngestModelTimer::Stop);
        m_statusRequestAllowed = true;
        emit signalListingNotRead(result);
        emit signalManageParsingCompletedState(result);
        showFailure(result);
        return;
    }
    if (information.isAnswerAsHeld() && information.answerDigest() != m_heldAnswer) {
        // Alike to an answer whose items the rows no longer hold (they went
        // after it was asked for): its items are asked for again.
        sendStatusRequest();
        return;
    }
    m_parsingState = int(information.getParsingStatus());
    switch (information.getParsingStatus()) {
    case ParsingState::Idle:
        sendParseRequest();
        break;
    case ParsingState::Interrupted:
        manageParsingEndedState();
        emit signalParsingInterrupted(int(information.getError()));
        break;
    case ParsingState::ScanInProgress:
    case ParsingState::UpdateInProgress:
    case ParsingState::Completed:
        // An answer alike to the one whose items the rows hold carries no
        // items: the rows stand as they are.
        if (information.isAnswerAsHeld()) {
            takeStatus(information);
        } else {
            // The gate opens once the answer is taken.
            m_statusRequestAllowed = false;
            storeFoundItems(information);
        }
        return;
    }
    m_statusRequestAllowed = true;
}

void CNewIngestModel::takeStatus(const CExternalStorageParsingInformation &information)
{
    if (!information.isAnswerAsHeld())
        m_heldAnswer = information.answerDigest();
    m_totalFilesCount = int(information.getTotalFilesCount());
    m_processedFilesCount = int(information.getProcessedFilesCount());
    emit signalScanProgress(m_totalFilesCount, m_processedFilesCount, information.getExternalStorageUrl());
    if (information.getParsingStatus() == ParsingState::Completed) {
        manageParsingEndedState();
        // What reading and copying the answers of a long listing freed
        // goes back to the system now (during the scan each answer took
        // up what the one before freed). Only this answer is still
        // held: its records, whose texts the rows share, and the lists
        // of them, each mapped on its own and given back when freed.
        if (information.itemCount() >= CHeapReturn::LargeList)
            CHeapReturn::returnFreeMemory();
    } else if (!pollTimerRuns())
        // A scan already running when the storage was checked: follow it.
        setParsingReportTimerPeriodicity(newIngestModelTimer::Every1000Ms);
    m_statusRequestAllowed = true;
}

void CNewIngestModel::slotAddIngestJobs(int result)
{
    emit signalAddIngestJobs(result != ResultCode::Success);
    if (result != ResultCode::Success)
        showRequestFailure(result);
}

void CNewIngestModel::sendParseRequest()
{
    // The engine copies the options when it queues the request.
    if (!m_ingestJobMediator)
        return;
    m_parseAnswers.sent();
    m_ingestJobMediator->parseExternalStorage(m_externalStorageUrl, &m_parsingOptions);
}

void CNewIngestModel::sendStatusRequest()
{
    if (!m_ingestJobMediator)
        return;
    m_statusAnswers.sent();
    m_statusAsked = true;
    m_ingestJobMediator->getExternalStorageParsingStatus(m_externalStorageUrl, m_heldAnswer);
}

void CNewIngestModel::sendStopRequest()
{
    if (!m_ingestJobMediator)
        return;
    m_stopAnswers.sent();
    m_ingestJobMediator->stopExternalStorageParsing(m_externalStorageUrl);
}

void CNewIngestModel::storeFoundItems(const CExternalStorageParsingInformation &answer)
{
    const CMainStatus status = cachedMainStatus();
    m_pendingAnswer = std::make_unique<PendingAnswer>();
    m_pendingAnswer->answer = answer;
    m_pendingAnswer->localTime = status.getLocalTime();
    m_pendingAnswer->immersive = status.getIsImmersiveSoundConfigured();
    CExternalStorageParsingInformation &found = m_pendingAnswer->answer;
    if ((m_rows.isEmpty() && m_parsingResult->itemCount() == 0) || extendsHeldLists(found)) {
        // The first answer with items (the check of a storage listed
        // before brings the whole listing in it), or one that repeats the
        // records held in their places and adds to them (each status of a
        // scan does): its lists become the model's as they are, shared
        // with the answer and with the reader that read it, in place of a
        // copy of each record appended to lists of the model's own. The
        // records held leave with the lists they were in; those of the
        // items known stand at the same places in the new lists.
        *m_parsingResult->getShowInfoList() = *found.getShowInfoList();
        *m_parsingResult->getCplInfoList() = *found.getCplInfoList();
        *m_parsingResult->getKdmInfoList() = *found.getKdmInfoList();
        m_showIndex.reserve(found.getShowInfoList()->size());
        m_cplIndex.reserve(found.getCplInfoList()->size());
        m_kdmIndex.reserve(found.getKdmInfoList()->size());
        m_rows.reserve(found.itemCount());
        m_pendingAnswer->adopted = true;
    }
    storeSlice();
}

bool CNewIngestModel::extendsHeldLists(CExternalStorageParsingInformation &answer) const
{
    const auto extends = [](const auto &held, const auto &found) {
        if (found.size() < held.size())
            return false;
        if (held.isSharedWith(found))
            return true;
        // The same item of the same storage: the same item found on
        // another one while all sources are scanned keeps its own record.
        for (qsizetype at = 0; at < held.size(); ++at) {
            if (held.at(at).getId() != found.at(at).getId()
                || held.at(at).getExternalStorageUrl() != found.at(at).getExternalStorageUrl())
                return false;
        }
        return true;
    };
    return m_parsingResult->itemCount() > 0
        && extends(std::as_const(*m_parsingResult->getShowInfoList()), std::as_const(*answer.getShowInfoList()))
        && extends(std::as_const(*m_parsingResult->getCplInfoList()), std::as_const(*answer.getCplInfoList()))
        && extends(std::as_const(*m_parsingResult->getKdmInfoList()), std::as_const(*answer.getKdmInfoList()));
}

void CNewIngestModel::storeSlice()
{
    PendingAnswer &pending = *m_pendingAnswer;
    CExternalStorageParsingInformation &answer = pending.answer;
    const QList<CShowInfo> &shows = *answer.getShowInfoList();
    const QList<CCplInfo> &foundCpls = *answer.getCplInfoList();
    const QList<CKdmInfo> &kdms = *answer.getKdmInfoList();
    const qsizetype total = shows.size() + foundCpls.size() + kdms.size();
    QList<CCplInfo> &cpls = *m_parsingResult->getCplInfoList();
    QList<CNewIngestRow> rows;
    for (; pending.next < total && rows.size() < SliceRows; ++pending.next) {
        qsizetype at = pending.next;
        if (at < shows.size()) {
            const CShowInfo &show = shows.at(at);
            if (m_showIndex.contains(show.getId()))
                continue;
            if (pending.adopted) {
                m_showIndex.insert(show.getId(), at);
            } else {
                m_showIndex.insert(show.getId(), m_parsingResult->getShowInfoList()->size());
                m_parsingResult->addShowInfo(show);
            }
            rows.append(CNewIngestRow(show, pending.localTime, pending.immersive));
            continue;
        }
        at -= shows.size();
        if (at < foundCpls.size()) {
            const CCplInfo &cpl = foundCpls.at(at);
            const auto known = m_cplIndex.constFind(cpl.getId());
            if (known != m_cplIndex.constEnd()) {
                // An adopted list holds the answer's record itself.
                if (!pending.adopted || *known != at)
                    cpls[*known].setIngestRemainingSizeInBytes(cpl.getIngestRemainingSizeInBytes());
                continue;
            }
            if (pending.adopted) {
                m_cplIndex.insert(cpl.getId(), at);
            } else {
                m_cplIndex.insert(cpl.getId(), cpls.size());
                cpls.append(cpl);
            }
            rows.append(CNewIngestRow(cpl, pending.localTime, pending.immersive));
            continue;
        }
        at -= foundCpls.size();
        const CKdmInfo &kdm = kdms.at(at);
        if (m_kdmIndex.contains(kdm.getId()))
            continue;
        if (pending.adopted) {
            m_kdmIndex.insert(kdm.getId(), at);
        } else {
            m_kdmIndex.insert(kdm.getId(), m_parsingResult->getKdmInfoList()->size());
            m_parsingResult->addKdmInfo(kdm);
        }
        rows.append(CNewIngestRow(kdm, pending.localTime));
    }
    const bool more = pending.next < total;
    appendRows(rows);
    // The views that heard of the rows may have dropped them, or stored
    // the slices left.
    if (m_pendingAnswer.get() != &pending)
        return;
    if (more) {
        if (m_sliceTimerId == 0)
            m_sliceTimerId = startTimer(0);
        return;
    }
    // The answer leaves the model before it is taken: what taking it
    // starts (the page's next storage) finds no slice left.
    const std::unique_ptr<PendingAnswer> stored = std::move(m_pendingAnswer);
    if (m_sliceTimerId != 0) {
        killTimer(m_sliceTimerId);
        m_sliceTimerId = 0;
    }
    takeStatus(stored->answer);
}

void CNewIngestModel::storeSlicesLeft()
{
    while (m_pendingAnswer)
        storeSlice();
}

void CNewIngestModel::dropSlicesLeft()
{
    if (!m_pendingAnswer)
        return;
    m_pendingAnswer.reset();
    if (m_sliceTimerId != 0) {
        killTimer(m_sliceTimerId);
        m_sliceTimerId = 0;
    }
    // The gate the answer held closed opens, as taking it would have.
    m_statusRequestAllowed = true;
}

void CNewIngestModel::appendRows(QList<CNewIngestRow> &rows)
{
    if (rows.isEmpty())
        return;
    // One insertion for the answer's new rows, with no item in them: the
    // records first, so that every row answers once it is announced.
    const int first = rowCount();
    const int count = int(rows.size());
    m_rows.append(std::move(rows));
    insertRows(first, count);
}

void CNewIngestModel::markPresentItems()
{
    QHash<QString, quint64> remaining;
    for (const CCplInfo &cpl : std::as_const(*m_parsingResult->getCplInfoList()))
        remaining.insert(cpl.getId(), cpl.getIngestRemainingSizeInBytes());
    for (const CShowInfo &show : std::as_const(*m_parsingResult->getShowInfoList()))
        remaining.insert(show.getId(), show.getIngestRemainingSizeInBytes());
    for (const CKdmInfo &kdm : std::as_const(*m_parsingResult->getKdmInfoList()))
        remaining.insert(kdm.getId(), kdm.getIngestRemainingSizeInBytes());

    const int rows = rowCount();
    if (rows == 0)
        return;
    // Every row changes: the views hear it once per column below.
    for (int row = 0; row < rows; ++row) {
        CNewIngestRow &found = m_rows[row];
        found.setCheckable(true);
        found.setCheckState(Qt::Unchecked);
        const auto size = remaining.constFind(found.id());
        if (size == remaining.constEnd())
            continue;
        if (*size != 0) {
            found.setPresence(CNewIngestRow::Presence::ToIngest);
            continue;
        }
        found.setPresence(CNewIngestRow::Presence::Present);
        found.setCheckable(false);
    }
    for (int column : {int(CNewIngestRow::CheckColumn), int(CNewIngestRow::PresentColumn)})
        emit dataChanged(index(0, column), index(rows - 1, column));
}

QString CNewIngestModel::textAt(int row, int column) const
{
    return row >= 0 && row < rowCount() ? index(row, column).data().toString() : QString();
}
