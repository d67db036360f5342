/*
 * Turns the mediator's answers into rows. A refresh goes out through getSpecialClipList() and its
 * answer arrives in notifySpecialClipList(), which only emits a signal; the connected slot
 * replaces the held clips and has updateModel() rebuild the rows. With the default connection
 * type, an answer delivered on another thread is still handled in the model's own. Lookups by id
 * read the held clips, and column 2 links a row to its clip.
 */
#include "CSpecialClipModel.h"

#include "CApplication.h"
#include "CCustomMimeData.h"
#include "CSmsMediatorManager.h"
#include "CSpecialClipInfo.h"
#include "CUtil.h"
#include "ItemDataRoles.h"
#include "ItemRowFlags.h"
#include "ResultCode.h"

#include <QBrush>

CSpecialClipModel::CSpecialClipModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(ColumnCount);
    connect(this, &CSpecialClipModel::signalSpecialClipList, this, &CSpecialClipModel::slotSpecialClipList);
    // Registered after the connection is made, so that no answer can arrive before the slot
    // listens.
    m_registration
        = std::make_unique<TObserverRegistration<ICplMediatorInterface, ICplObserverInterface>>(mediator(), this);
}

CSpecialClipModel::~CSpecialClipModel()
{
    m_registration.reset();
}

ICplMediatorInterface *CSpecialClipModel::mediator() const
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getCplMediator() : nullptr;
}

void CSpecialClipModel::getSpecialClipList()
{
    ICplMediatorInterface *cpls = mediator();
    // Without a mediator the gate stays open, so a later call can still send the request.
    if (!cpls || !m_requestAllowed)
        return;
    // Closed before the call: an answer given during the call would open the gate, and closing it
    // afterwards would block every later refresh.
    m_requestAllowed = false;
    cpls->getSpecialClipList();
}

bool CSpecialClipModel::getSpecialClipById(QString id, CSpecialClipInfo &clip) const
{
    return m_clips && m_clips->getSpecialClipById(id, clip);
}

QString CSpecialClipModel::getIdByIndex(const QModelIndex &index) const
{
    if (!index.isValid())
        return QString();
    return this->index(index.row(), KeyColumn).data().toString();
}

void CSpecialClipModel::notifySpecialClipList(int result, CSpecialClipInformation *clips)
{
    emit signalSpecialClipList(result, clips ? *clips : CSpecialClipInformation());
}

void CSpecialClipModel::slotSpecialClipList(int status, const CSpecialClipInformation &clips)
{
    if (status == ResultCode::Success) {
        m_clips = std::make_unique<CSpecialClipInformation>();
        CSpecialClipInformation answer = clips;
        for (const CSpecialClipInfo &clip : *answer.getSpecialClipList())
            m_clips->addSpecialClip(clip);
        // Unlike clear(), removeRows() keeps the model's columns.
        removeRows(0, rowCount());
        // Emptied along with the rows, or kinds seen before would get no header in the new list.
        m_contentKinds.clear();
        updateModel();
        emit signalModelUpdated();
    }
    // Set after signalModelUpdated, so a slot called directly by that signal still finds the gate
    // closed and the previous result.
    m_requestAllowed = true;
    m_lastReadResult = status;
    if (status != ResultCode::Success)
        emit signalModelRefreshFailed(status);
}

void CSpecialClipModel::updateModel()
{
    for (const CSpecialClipInfo &clip : *m_clips->getSpecialClipList()) {
        // Clips of kinds A, B, A give header A, clip, header B, clip, clip: the last one joins its
        // group only when sorted by kind.
        if (!m_contentKinds.contains(clip.getContentKind(), Qt::CaseInsensitive)) {
            m_contentKinds.append(clip.getContentKind());
            appendCategoryItem(clip);
        }
        appendSpecialClipItem(clip);
    }
}

void CSpecialClipModel::appendCategoryItem(const CSpecialClipInfo &clip)
{
    // The header names its group, the content kind: the type of the clip
    // that opened it ("Placeholder") would repeat over every kind and is no
    // word of the operator's language.
    const QString kind = clip.getContentKind().trimmed();
    auto *header = new QStandardItem(kind.isEmpty() ? QObject::tr("Other") : CUtil::escapedForHTML(kind));
    header->setData(1, CategoryRowRole);
    appendRow({new QStandardItem, header, new QStandardItem(QString()), new QStandardItem(clip.getContentKind()),
        new QStandardItem(CUtil::escapedForHTML(clip.getContentKind()))});
}

void CSpecialClipModel::appendSpecialClipItem(const CSpecialClipInfo &clip)
{
    auto *image = new QStandardItem(CUtil::getImageForSplClip(clip.getClipType(), false));
    image->setData(int(Qt::AlignVCenter), Qt::TextAlignmentRole);
    image->setData(QBrush(CUtil::getColorCodeForClipByKind(clip.getContentKind())), Qt::BackgroundRole);
    image->setData(1, ItemRowRole);
    auto *html = new QStandardItem;
    // An invalid value counts as no category mark, so flags() treats the cell as an item row's.
    html->setData(QVariant(), CategoryRowRole);
    html->setData(1, ItemRowRole);
    appendRow({image, html, new QStandardItem(clip.getId()),
        new QStandardItem(clip.getContentKind() + QLatin1Char('\n')), new QStandardItem(clip.getTitle())});
}

QMimeData *CSpecialClipModel::mimeData(const QModelIndexList &indexes) const
{
    auto *payload = new CCustomMimeData;
    for (const QModelIndex &index : indexes) {
        if (!index.isValid())
            continue;
        auto *clip = new CSpecialClipInfo;
        getSpecialClipById(getIdByIndex(index), *clip);
        payload->setSpecialClipInfo(clip);
    }
    payload->setMimeType(QStringLiteral("CSpecialClipInfo"));
    return payload;
}

Qt::ItemFlags CSpecialClipModel::flags(const QModelIndex &index) const
{
    return ItemRowFlags::flags(index, QStandardItemModel::flags(index));
}
