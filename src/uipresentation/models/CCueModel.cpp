/*
 * Turns the automation mediator's answers into signals and builds the cue rows from them. A
 * request goes out through mediator(), the answer comes back through a notify method, and that
 * method only emits; the slots connected in the constructor do the work. A cue list that was read
 * replaces the held copy, the known group titles and the rows together. Look-ups by title go to
 * the held copy, not to the rows.
 */
#include "CCueModel.h"

#include "CApplication.h"
#include "CCueInfo.h"
#include "CCustomMimeData.h"
#include "CSmsMediatorManager.h"
#include "CUtil.h"
#include "ItemDataRoles.h"
#include "ItemRowFlags.h"
#include "ResultCode.h"

#include <QBrush>
#include <QColor>

CCueModel::CCueModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(ColumnCount);
    // These connections are of Qt's automatic kind: if a notify method is called on another
    // thread, the slot is queued and the rows change only in the model's own thread.
    connect(this, &CCueModel::signalCueList, this, &CCueModel::slotCueList);
    connect(this, &CCueModel::signalProjectorMacros, this, &CCueModel::slotProjectorMacros);
    connect(this, &CCueModel::signalAllProjectorMacros, this, &CCueModel::slotAllProjectorMacros);
    connect(this, &CCueModel::signalActivateProjectorMacro, this, &CCueModel::slotActivateProjectorMacro);
    // Registers after the connections are made, so that no answer is emitted before its slot is
    // connected.
    m_registration = std::make_unique<
        TObserverRegistration<IAutomationMediatorInterface, IAutomationObserverInterface>>(mediator(), this);
}

CCueModel::~CCueModel()
{
    m_registration.reset();
}

IAutomationMediatorInterface *CCueModel::mediator() const
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getAutomationMediator() : nullptr;
}

void CCueModel::getCueList()
{
    if (IAutomationMediatorInterface *automation = mediator())
        automation->getCueList();
}

void CCueModel::getAllProjectorMacros()
{
    if (IAutomationMediatorInterface *automation = mediator())
        automation->getAllProjectorMacros();
}

void CCueModel::getProjectorMacros()
{
    if (IAutomationMediatorInterface *automation = mediator())
        automation->getProjectorMacros();
}

bool CCueModel::getCueById(QString title, CCueInfo &cue) const
{
    return m_cues && m_cues->getCueById(title, cue);
}

bool CCueModel::getCueByName(QString title, CCueInfo &cue) const
{
    return getCueById(title, cue);
}

QString CCueModel::getIdByIndex(const QModelIndex &index) const
{
    if (!index.isValid())
        return QString();
    // Rows have no children here, so the row number alone finds the cell.
    return this->index(index.row(), KeyColumn).data().toString();
}

void CCueModel::notifyCueList(int result, CCueInformation *cues)
{
    // A null list goes out as an empty one; the signal carries its own object, so a queued slot
    // does not use the mediator's pointer.
    emit signalCueList(result, cues ? *cues : CCueInformation());
}

void CCueModel::notifyProjectorMacros(int result, CProjectorMacroInformation &macros)
{
    emit signalProjectorMacros(result, macros);
}

void CCueModel::notifyAllProjectorMacros(int result, CProjectorMacroInformation &macros)
{
    emit signalAllProjectorMacros(result, macros);
}

void CCueModel::notifyActivateProjectorMacro(int result)
{
    emit signalActivateProjectorMacro(result);
}

void CCueModel::slotCueList(int status, const CCueInformation &cues)
{
    // A failed answer keeps the held list and the rows: an empty tab would
    // tell the operator that the server has no cues; the pages that show it
    // tell that it was not read. The waiting pages still learn that the
    // answer came.
    if (status == ResultCode::Success) {
        // The old object is destroyed here, so a pointer got earlier from heldCues() must not be
        // used past this point.
        m_cues = std::make_unique<CCueInformation>();
        CCueInformation answer = cues;
        for (const CCueInfo &cue : *answer.getCueList())
            m_cues->addCueInfo(cue);
        removeRows(0, rowCount());
        // Without this, updateModel would take the groups as already shown and append no headers
        // for them.
        m_groupTitles.clear();
        updateModel();
    }
    // Set before the signals, so that a slot asking lastReadResult() gets this answer's code.
    m_lastReadResult = status;
    if (status != ResultCode::Success)
        emit signalModelRefreshFailed(status);
    emit signalModelUpdated();
}

void CCueModel::slotProjectorMacros(int status, const CProjectorMacroInformation &macros)
{
    emit signalMacroList(status, macros);
}

void CCueModel::slotAllProjectorMacros(int status, const CProjectorMacroInformation &macros)
{
    emit signalMacroList(status, macros);
}

void CCueModel::updateModel()
{
    // The header goes in just before the first cue of its group, and later cues are appended at
    // the end: groups A, B, A give header A, cue, header B, cue, cue. Sorting by GroupSortColumn
    // brings the last one under A.
    for (const CCueInfo &cue : *m_cues->getCueList()) {
        if (!m_groupTitles.contains(cue.getGroupTitle(), Qt::CaseInsensitive)) {
            m_groupTitles.append(cue.getGroupTitle());
            appendCategoryItem(cue);
        }
        appendCueItem(cue);
    }
}

void CCueModel::appendCategoryItem(const CCueInfo &cue)
{
    // Only the HTML column is escaped; the sort columns hold the plain title.
    auto *title = new QStandardItem(CUtil::escapedForHTML(cue.getGroupTitle()));
    title->setData(1, CategoryRowRole);
    appendRow({new QStandardItem, title, new QStandardItem(QString()), new QStandardItem(cue.getGroupTitle()),
        new QStandardItem(cue.getGroupTitle()),
        new QStandardItem(cue.getIsAvailableToShowPlaylist() ? QStringLiteral("1") : QStringLiteral("0"))});
}

void CCueModel::appendCueItem(const CCueInfo &cue)
{
    auto *icon = new QStandardItem(cue.getIconTag());
    icon->setData(int(Qt::AlignVCenter), Qt::TextAlignmentRole);
    icon->setData(QBrush(QColor(204, 204, 204, 255)), Qt::BackgroundRole);
    icon->setData(1, ItemRowRole);
    auto *html = new QStandardItem;
    html->setData(QVariant(), CategoryRowRole);
    html->setData(1, ItemRowRole);
    appendRow({icon, html, new QStandardItem(cue.getTitle()),
        new QStandardItem(cue.getGroupTitle() + QLatin1Char('\n')), new QStandardItem(cue.getTitle()),
        new QStandardItem(cue.getIsAvailableToShowPlaylist() ? QStringLiteral("1") : QStringLiteral("0"))});
}

QMimeData *CCueModel::mimeData(const QModelIndexList &indexes) const
{
    auto *payload = new CCustomMimeData;
    // One cue is handed over per index, so several cells of one row hand it over several times.
    for (const QModelIndex &index : indexes) {
        if (!index.isValid())
            continue;
        auto *cue = new CCueInfo;
        getCueById(getIdByIndex(index), *cue);
        payload->setCueInfo(cue);
    }
    payload->setMimeType(QStringLiteral("CCueInfo"));
    return payload;
}

Qt::ItemFlags CCueModel::flags(const QModelIndex &index) const
{
    return ItemRowFlags::flags(index, QStandardItemModel::flags(index));
}
