/*
 * Holds the server's input clips twice, as objects in m_clips for lookups by title and as table
 * rows for the views, both rebuilt from each successful list answer. Requests go out through the
 * mediator; its answers come in through the notify methods, which re-emit them as signals for this
 * model's slots and for the widgets. An edit is carried out as a delete followed by an add, with
 * m_edit recording which answer is awaited and the original kept so that it can be put back.
 */
#include "CAlternativeClipModel.h"

#include "CApplication.h"
#include "CCustomMimeData.h"
#include "CSmsMediatorManager.h"
#include "CUtil.h"
#include "ItemDataRoles.h"
#include "ItemRowFlags.h"
#include "ResultCode.h"

#include <QBrush>

CAlternativeClipModel::CAlternativeClipModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(ColumnCount);
    connect(this, &CAlternativeClipModel::signalAlternativeClipList, this,
        &CAlternativeClipModel::slotAlternativeClipList);
    // Queued answers reach these before the widgets' slots (first connected).
    connect(this, &CAlternativeClipModel::signalDeleteInputClip, this, &CAlternativeClipModel::slotEditDeleteAnswer);
    connect(this, &CAlternativeClipModel::signalAddInputClip, this, &CAlternativeClipModel::slotEditAddAnswer);
    m_registration = std::make_unique<
        TObserverRegistration<IAlternativeClipMediatorInterface, IAlternativeClipObserverInterface>>(
        mediator(), this);
}

CAlternativeClipModel::~CAlternativeClipModel()
{
    m_registration.reset();
}

IAlternativeClipMediatorInterface *CAlternativeClipModel::mediator() const
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getAlternativeClipMediator() : nullptr;
}

// Lets one list request run at a time: m_requestAllowed is cleared here and set again by
// slotAlternativeClipList(), after a failure as well. Calls made in between are dropped, not
// queued.
void CAlternativeClipModel::getAlternativeClipList()
{
    IAlternativeClipMediatorInterface *clips = mediator();
    if (!clips || !m_requestAllowed)
        return;
    m_requestAllowed = false;
    clips->getInputClipList();
}

void CAlternativeClipModel::addAlternativeClip(CInputClip *clip)
{
    if (IAlternativeClipMediatorInterface *clips = mediator())
        clips->addInputClip(clip);
}

// Starts the replacement of one clip by another. It does nothing while an earlier edit is under
// way or when the original has no title, as the title is what the delete goes by. Stages run
// Deleting, Adding, None when all goes well, and Deleting, Adding, Restoring, None when the new
// clip is refused.
void CAlternativeClipModel::editAlternativeClip(const CInputClip &original, const CInputClip &edited)
{
    IAlternativeClipMediatorInterface *clips = mediator();
    if (!clips || m_edit != EditStage::None || original.getTitle().isEmpty())
        return;
    // Both clips are copied because they are needed again when the answers arrive, after the
    // caller's objects may be gone.
    m_editOriginal = original;
    m_editResult = edited;
    // Set before the request, so that the answer finds the stage it belongs to.
    m_edit = EditStage::Deleting;
    clips->deleteInputClip(original.getTitle());
}

void CAlternativeClipModel::slotEditDeleteAnswer(int status, const QString &title)
{
    // Deletes made outside an edit give the same signal; the stage and the title tell their
    // answers apart from the one awaited here.
    if (m_edit != EditStage::Deleting || title != m_editOriginal.getTitle())
        return;
    if (status != ResultCode::Success) {
        // Nothing changed on the server; the delete's failure is told as usual.
        m_edit = EditStage::None;
        return;
    }
    m_edit = EditStage::Adding;
    addAlternativeClip(&m_editResult);
}

void CAlternativeClipModel::slotEditAddAnswer(int status)
{
    if (m_edit == EditStage::Adding) {
        if (status == ResultCode::Success) {
            m_edit = EditStage::None;
            return;
        }
        // The original is already deleted on the server at this point, so it is added again from
        // the kept copy.
        m_edit = EditStage::Restoring;
        addAlternativeClip(&m_editOriginal);
    } else if (m_edit == EditStage::Restoring) {
        m_edit = EditStage::None;
        // True means that the original clip is back; false means that neither the edited clip nor
        // the original could be added.
        emit signalEditNotSaved(status == ResultCode::Success);
    }
}

void CAlternativeClipModel::deleleAlternativeClip(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Any cell of the row will do, since the title is read from the row's key column. The row
    // itself stays in the table until a later list answer rebuilds it.
    const QString title = this->index(index.row(), KeyColumn).data().toString();
    if (title.isEmpty())
        return;
    if (IAlternativeClipMediatorInterface *clips = mediator())
        clips->deleteInputClip(title);
}

void CAlternativeClipModel::startLiveIpStreamingDetection(CLiveIpStreamingDetectionSource *source)
{
    IAlternativeClipMediatorInterface *clips = mediator();
    if (clips && source)
        clips->startLiveIpStreamingDetection(source);
}

void CAlternativeClipModel::getLiveIpStreamingDetectionStatus()
{
    if (IAlternativeClipMediatorInterface *clips = mediator())
        clips->getLiveIpStreamingDetectionStatus();
}

// False also before the first successful list answer, while m_clips is still null.
bool CAlternativeClipModel::getAlternativeClipById(QString title, CInputClip &clip) const
{
    return m_clips && m_clips->getInputClipByTitle(title, clip);
}

bool CAlternativeClipModel::getAlternativeClip(const QModelIndex &index, CInputClip &clip) const
{
    if (!index.isValid())
        return false;
    const QString title = this->index(index.row(), KeyColumn).data().toString();
    return !title.isEmpty() && getAlternativeClipById(title, clip);
}

QString CAlternativeClipModel::getIdByIndex(const QModelIndex &index) const
{
    if (!index.isValid())
        return QString();
    return this->index(index.row(), TitleColumn).data().toString();
}

QStringList CAlternativeClipModel::getTitleList() const
{
    QStringList titles;
    if (m_clips) {
        for (const CInputClip &clip : *m_clips->getInputClipList())
            titles.append(clip.getTitle());
    }
    return titles;
}

void CAlternativeClipModel::notifyInputClipList(int result, CInputClipInformation *clips)
{
    // The signal carries a copy, so nothing holds on to the caller's pointer; a null one becomes
    // an empty list.
    emit signalAlternativeClipList(result, clips ? *clips : CInputClipInformation());
}

void CAlternativeClipModel::notifyDeleteInputClip(int result, QString title)
{
    emit signalDeleteInputClip(result, title);
}

void CAlternativeClipModel::notifyAddInputClip(int result)
{
    emit signalAddInputClip(result);
}

void CAlternativeClipModel::notifyStartLiveIpStreamingDetection(int result)
{
    emit signalStartLiveIpStreamingDetection(result);
}

void CAlternativeClipModel::notifyGetLiveIpStreamingDetectionStatus(
    int result, CLiveIpStreamingDetectionStatus *status)
{
    emit signalGetLiveIpStreamingDetectionStatus(result, status ? *status : CLiveIpStreamingDetectionStatus());
}

void CAlternativeClipModel::slotAlternativeClipList(int status, const CInputClipInformation &clips)
{
    // A failed answer leaves the clips and rows of the last good one in place; only m_listRead and
    // the failure signal tell that they were not renewed.
    if (status == ResultCode::Success) {
        m_clips = std::make_unique<CInputClipInformation>();
        CInputClipInformation answer = clips;
        for (const CInputClip &clip : *answer.getInputClipList())
            m_clips->addInputClip(clip);
        // The rows are built anew, so persistent indexes and selections on the old ones end here.
        removeRows(0, rowCount());
        for (const CInputClip &clip : *m_clips->getInputClipList())
            appendAlternativeClipItem(clip);
        emit signalModelUpdated();
    }
    // Set after signalModelUpdated but before signalModelRefreshFailed: a slot called directly by
    // the failure signal can ask for the list again at once, while one called directly by the
    // update signal is still held back.
    m_requestAllowed = true;
    m_listRead = status == ResultCode::Success;
    if (status != ResultCode::Success)
        emit signalModelRefreshFailed(status);
}

void CAlternativeClipModel::appendAlternativeClipItem(const CInputClip &clip)
{
    auto *image = new QStandardItem(CUtil::getImageForInputClip(false, clip.getError()));
    image->setData(int(Qt::AlignVCenter), Qt::TextAlignmentRole);
    image->setData(QBrush(CUtil::getColorCodeForClipByKind(clip.getContentKind())), Qt::BackgroundRole);
    image->setData(1, ItemRowRole);
    auto *html = new QStandardItem;
    html->setData(QVariant(), CategoryRowRole);
    html->setData(1, ItemRowRole);
    auto *duration = new QStandardItem;
    // Stored as a number, not as text, so that sorting puts 9000 before 10000; as text the order
    // would be reversed.
    duration->setData(quint64(clip.getDurationInMilliseconds()), Qt::DisplayRole);
    // The items must stand in the order of the model's columns. The title goes in twice, because
    // lookups read it from the key column and getIdByIndex() from the title column.
    appendRow({image, html, new QStandardItem(clip.getTitle()), new QStandardItem(clip.getContentKind()),
        new QStandardItem(clip.getTitle()), duration});
}

QMimeData *CAlternativeClipModel::mimeData(const QModelIndexList &indexes) const
{
    auto *payload = new CCustomMimeData;
    for (const QModelIndex &index : indexes) {
        if (!index.isValid())
            continue;
        auto *clip = new CInputClip;
        getAlternativeClip(index, *clip);
        payload->setInputClipInfo(clip);
    }
    // Set even when no index was valid, so the type alone does not show that a clip is inside.
    payload->setMimeType(QStringLiteral("CInputClip"));
    return payload;
}

Qt::ItemFlags CAlternativeClipModel::flags(const QModelIndex &index) const
{
    return ItemRowFlags::flags(index, QStandardItemModel::flags(index));
}
