/*
 * Serves the composition list to the views as a table or, grouped, as a tree of kind headers with
 * compositions under them. Cells are computed on demand from m_rows, with values from setData laid
 * over them in m_edits. A list answer goes through m_road, which holds the list; it leaves the
 * rows alone and is announced by signals, and enableSetItemsInGroups then rebuilds them inside one
 * model reset. prepareRows can have them built ahead of time in m_prepared. Deletes are the
 * exception: a successful one removes its row at once.
 */
#include "CCustomCplItemModel.h"

#include "CApplication.h"
#include "CCplInfo.h"
#include "CCustomMimeData.h"
#include "CSmsMediatorManager.h"
#include "CUtil.h"
#include "ItemDataRoles.h"
#include "ResultCode.h"
#include "RowDelegateCell.h"

#include <QBrush>
#include <QCoreApplication>
#include <QMap>
#include <QPair>

namespace {
constexpr Qt::ItemFlags DefaultCellFlags = CCellRoleEdits::DefaultCellFlags;
// The internal id of a top-level row; a row under a header carries its
// kind group plus one, which stays the same when other groups go.
constexpr quintptr TopLevel = 0;
} // namespace

CCustomCplItemModel::CCustomCplItemModel(QObject *parent)
    : QAbstractItemModel(parent)
{
    // A zero interval runs buildPreparedRows from the event loop instead of inside the caller, and
    // lets a newer list or a rebuild still stop it.
    m_prepare.setSingleShot(true);
    m_prepare.setInterval(0);
    connect(&m_prepare, &QTimer::timeout, this, &CCustomCplItemModel::buildPreparedRows);
    // The notify methods emit these signals and the slots do the work; with Qt's automatic
    // connections that happens in the model's thread, even when the mediator calls from another.
    connect(this, &CCustomCplItemModel::signalUpdateCurrentList, this,
        &CCustomCplItemModel::slotUpdateCurrentList);
    connect(this, &CCustomCplItemModel::signalCplDelete, this, &CCustomCplItemModel::slotCplDelete);
    connect(this, &CCustomCplItemModel::signalStartCplCheck, this, &CCustomCplItemModel::slotStartCplCheck);
    connect(this, &CCustomCplItemModel::signalCancelCplCheck, this, &CCustomCplItemModel::slotCancelCplCheck);
    connect(this, &CCustomCplItemModel::signalNotifyCplDeleteErrors, this,
        &CCustomCplItemModel::slotNotifyCplDeleteErrors);
    ICplMediatorInterface *cpls = mediator();
    // Registered before the first request, so that its answer finds an observer.
    m_registration
        = std::make_unique<TObserverRegistration<ICplMediatorInterface, ICplObserverInterface>>(cpls, this);
    // Sent past the gate: a refresh before this answer asks again.
    if (cpls)
        cpls->getCplList();
}

CCustomCplItemModel::~CCustomCplItemModel()
{
    m_registration.reset();
}

ICplMediatorInterface *CCustomCplItemModel::mediator() const
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getCplMediator() : nullptr;
}

const QStringList &CCustomCplItemModel::groupKinds()
{
    // A name's position is its kind group: Trailer is 0, Feature 7, Break 10. The headers stand in
    // this order and take their titles from here.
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
    // Case does not matter, so "trailer" gives 0; an empty or unlisted kind falls through to the
    // group after the named ones.
    for (int group = 0; group < kinds.size(); ++group) {
        if (kind.compare(kinds.at(group), Qt::CaseInsensitive) == 0)
            return group;
    }
    return KindGroupCount;
}

QModelIndex CCustomCplItemModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= ColumnCount)
        return QModelIndex();
    if (!parent.isValid())
        return row < m_rows.topRowCount() ? createIndex(row, column, TopLevel) : QModelIndex();
    // Only a header's column 0 can be a parent; without this check a composition's index or
    // another column would get children too.
    if (parent.model() != this || !m_rows.grouped() || parent.internalId() != TopLevel || parent.column() != 0
        || parent.row() >= m_rows.topRowCount())
        return QModelIndex();
    const CCplRowTable::Group &group = m_rows.group(parent.row());
    // The id names the kind group, not the header's row, so a Feature composition carries 8
    // wherever its header stands.
    return row < group.records.size() ? createIndex(row, column, quintptr(group.kindGroup + 1)) : QModelIndex();
}

QModelIndex CCustomCplItemModel::parent(const QModelIndex &child) const
{
    const int groupRow = groupRowOf(child);
    return groupRow < 0 ? QModelIndex() : createIndex(groupRow, 0, TopLevel);
}

QModelIndex CCustomCplItemModel::sibling(int row, int column, const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || column < 0 || column >= ColumnCount)
        return QModelIndex();
    // Within one row the internal id stays the same, so the index is made directly, without going
    // through the parent.
    if (row == index.row())
        return createIndex(row, column, index.internalId());
    return QAbstractItemModel::sibling(row, column, index);
}

int CCustomCplItemModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return m_rows.topRowCount();
    // The same conditions as in index(), so that each row counted here can also be addressed.
    if (parent.model() != this || !m_rows.grouped() || parent.internalId() != TopLevel || parent.column() != 0
        || parent.row() >= m_rows.topRowCount())
        return 0;
    return int(m_rows.group(parent.row()).records.size());
}

int CCustomCplItemModel::columnCount(const QModelIndex &parent) const
{
    // A header's rows have the columns of the list; a composition's row has
    // none under it.
    if (!parent.isValid())
        return ColumnCount;
    return m_rows.grouped() && parent.model() == this && parent.internalId() == TopLevel && parent.column() == 0
        ? ColumnCount
        : 0;
}

int CCustomCplItemModel::groupRowOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.internalId() == TopLevel)
        return -1;
    const int kindGroup = int(index.internalId()) - 1;
    // The kind group is turned into the header's present row; -1 comes back once that header is
    // gone.
    return kindGroup < CCplRowTable::GroupCount ? m_rows.groupRow(kindGroup) : -1;
}

int CCustomCplItemModel::recordOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return -1;
    // A top-level row is a record only while the list is flat; grouped, it is a header and gives
    // -1.
    if (index.internalId() == TopLevel)
        return !m_rows.grouped() && index.row() < m_rows.recordCount() ? index.row() : -1;
    const int groupRow = groupRowOf(index);
    if (groupRow < 0)
        return -1;
    const QVector<int> &records = m_rows.group(groupRow).records;
    return index.row() < records.size() ? records.at(index.row()) : -1;
}

int CCustomCplItemModel::editKey(const QModelIndex &index) const
{
    const int record = recordOf(index);
    if (record >= 0 || !m_rows.grouped() || index.internalId() != TopLevel)
        return record;
    // Headers get negative keys, apart from the record indices: Trailer's is -1, Feature's -8.
    // Taking a record out of m_edits moves only keys above it, so header edits stay put.
    return -1 - m_rows.group(index.row()).kindGroup;
}

QVariant CCustomCplItemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    // Both roles share one value, here and in setData, so an edit stored under either is found
    // under both.
    if (role == Qt::EditRole)
        role = Qt::DisplayRole;
    const int record = recordOf(index);
    // Tells a header from an index whose row no longer exists; editKey and headerRowData read the
    // group without checking the row.
    const bool header = record < 0 && m_rows.grouped() && index.internalId() == TopLevel
        && index.row() < m_rows.topRowCount();
    if (record < 0 && !header)
        return QVariant();
    // Spares each cell the look-up while nothing has been set.
    if (!m_edits.isEmpty()) {
        if (const QVariant *set = m_edits.find(editKey(index), index.column(), role))
            return *set;
    }
    return header ? headerRowData(index.row(), index.column(), role) : recordData(record, index.column(), role);
}

QVariant CCustomCplItemModel::headerRowData(int groupRow, int column, int role) const
{
    if (column > HtmlColumn)
        return QVariant();
    if (role == GroupHeaderRole)
        return true;
    const CCplRowTable::Group &group = m_rows.group(groupRow);
    if (column == CheckColumn)
        return role == Qt::CheckStateRole ? QVariant(int(group.check)) : QVariant();
    // Shows the title noted when the rows were built, not the current translation; rowsAsBuilt
    // compares the two, so after a language change the next enableSetItemsInGroups rebuilds.
    if (column == HtmlColumn && role == Qt::DisplayRole)
        return group.kindGroup < KindGroupCount ? groupKinds().at(group.kindGroup) : m_rowsGroupTitle;
    return QVariant();
}

QVariant CCustomCplItemModel::recordData(int record, int column, int role) const
{
    const CCplInfo &cpl = m_rows.records().at(record);
    const bool beingChecked = cpl.getContentState() == ContentState::ContentStateBeingChecked;
    switch (column) {
    case CheckColumn:
        return role == Qt::CheckStateRole ? QVariant(int(m_rows.check(record))) : QVariant();
    case KindColourColumn:
        return role == Qt::BackgroundRole
            ? QVariant(QBrush(CUtil::getColorCodeForClipByKind(cpl.getContentKind()), Qt::SolidPattern))
            : QVariant();
    case IconColumn:
        // While a composition is being checked, that icon takes the place of the validity one.
        // Both are made in populate, so reading a cell builds no icon HTML.
        if (role == Qt::DisplayRole)
            return beingChecked ? m_beingCheckedIcon : m_iconHtml.value(m_rows.validity(record));
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignVCenter);
        return role == BeingCheckedRole && beingChecked ? QVariant(true) : QVariant();
    case HtmlColumn:
        if (role == BeingCheckedRole)
            return beingChecked;
        return RowDelegateCell::data(role, cpl);
    default:
        break;
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (column) {
    case IdColumn:
        return cpl.getId();
    case TitleColumn:
        return cpl.getTitle();
    case ValidityColumn:
        return QString::number(m_rows.validity(record));
    case KindColumn:
        return cpl.getContentKind();
    case FormatColumn:
        return m_rows.format(record);
    case IngestDateColumn:
        // Date and duration leave as numbers, so a sort does not compare them as text, where 10
        // comes before 9.
        return quint64(cpl.getIngestDate());
    case DurationColumn:
        return quint64(cpl.getDurationInMilliseconds());
    case SizeColumn:
        return CUtil::byteToGigaByte(cpl.getTotalSizeInBytes());
    case ImmersiveColumn:
        return cpl.getHasImmersiveSoundTrack() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return QVariant();
    }
}

bool CCustomCplItemModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int record = recordOf(index);
    const bool header = record < 0 && m_rows.grouped() && index.isValid() && index.model() == this
        && index.internalId() == TopLevel && index.row() < m_rows.topRowCount();
    if (record < 0 && !header)
        return false;
    if (role == Qt::EditRole)
        role = Qt::DisplayRole;
    // Ticks live in m_rows, not in m_edits, because getCplDeleteErrors and checkIfItemsAreSelected
    // read them there and populate carries them over a rebuild. Setting the same state again still
    // returns true, but signals nothing.
    if (index.column() == CheckColumn && role == Qt::CheckStateRole) {
        const auto state = Qt::CheckState(value.toInt());
        if (header ? m_rows.setGroupCheck(index.row(), state) : m_rows.setCheck(record, state))
            emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }
    // Setting what the cell holds already changes nothing.
    if (!CCellRoleEdits::changes(data(index, role), value))
        return true;
    m_edits.set(editKey(index), index.column(), role, value);
    emit dataChanged(index, index, CCellRoleEdits::changedRoles(role));
    return true;
}

Qt::ItemFlags CCustomCplItemModel::flags(const QModelIndex &index) const
{
    // The list itself takes drops, as a standard model's root.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    const bool header = recordOf(index) < 0;
    switch (index.column()) {
    case CheckColumn:
        return Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    case KindColourColumn:
        return header ? Qt::ItemIsEnabled : DefaultCellFlags;
    case IconColumn:
        return header ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    case HtmlColumn:
        // A header stands for no composition, so it cannot be dragged.
        return header ? DefaultCellFlags & ~Qt::ItemIsDragEnabled : DefaultCellFlags;
    default:
        return DefaultCellFlags;
    }
}

void CCustomCplItemModel::refreshCplList(ListRead why)
{
    ICplMediatorInterface *cpls = mediator();
    // The mediator is tested first, so that no request turn is taken when nothing can be sent.
    if (cpls && m_road.takeRequestTurn(why))
        cpls->getCplList();
}

void CCustomCplItemModel::slotUpdateCurrentList(int status, const CCplInformation &cplList)
{
    ICplMediatorInterface *cpls = mediator();
    // With a read owed, this answer is dropped unread and the list asked for once more; no signal
    // tells of it.
    if (cpls && m_road.takeOwedRead()) {
        cpls->getCplList();
        return;
    }
    takeListAnswer(status, cplList);
    // Asked only after the answer was taken, so the pages have this list while the next is on its
    // way.
    if (cpls && m_road.takeReadAgain())
        cpls->getCplList();
}

void CCustomCplItemModel::takeListAnswer(int status, const CCplInformation &cplList)
{
    bool changed = true;
    // A failed answer ends here with the rows, the formats and the prepared rows as they were.
    if (!m_road.takeAnswer(status, cplList, &changed)) {
        emit signalModelRefreshFailed(status);
        return;
    }
    if (changed) {
        // The shown rows stay until enableSetItemsInGroups is called next; clearing the flag makes
        // that call rebuild them. Prepared rows and a pending preparation belong to the old list
        // and go now.
        m_rowsCurrent = false;
        m_prepare.stop();
        m_prepared.clear();
        m_preparedList = nullptr;
        populateFormatList();
    }
    // Sent for an unchanged list too, so whoever waits for the refresh learns that it ended.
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
    // for every row.
    beginResetModel();
    // Edits are keyed by record index, and after the rebuild an index may mean another
    // composition.
    m_edits.clear();
    populate();
    endResetModel();
}

void CCustomCplItemModel::populate()
{
    if (!m_road.hasList()) {
        m_rows.clear();
        m_rowsCurrent = false;
        return;
    }
    const CMainStatus status = m_road.mainStatus();
    const QVector<int> validity = validities(status);
    // The operator's ticks stay on the compositions (and kind groups) still listed.
    const CCplRowTable::Ticks ticks = m_rows.ticks();
    // Qt lists share their data until one is changed, so equal data pointers show that the rows
    // were built from the held list without comparing a single record.
    const bool fromHeldList = m_rows.records().constData() == m_road.records().constData()
        && m_rows.recordCount() == m_road.records().size();
    // The cheapest source wins: rows prepared for this very list, else the present rows if they
    // fit, else a full build. The first two save working out each format and kind group again, but
    // only while the validities still match.
    if (rowsPrepared() && m_prepared.validities() == validity) {
        m_rows = std::move(m_prepared);
        // Laid out again because the preparation may have used the other grouping.
        m_rows.layOut(m_itemsInGroups);
    } else if (fromHeldList && m_rows.validities() == validity) {
        m_rows.layOut(m_itemsInGroups);
    } else {
        m_rows.build(m_road.records(), validity, m_itemsInGroups, &CCustomCplItemModel::groupOf);
    }
    m_rows.setTicks(ticks);
    // A preparation still pending would only repeat these rows, and m_prepared may just have been
    // moved from, so it is put back into a defined empty state.
    m_prepare.stop();
    m_prepared.clear();
    m_preparedList = nullptr;
    m_iconHtml.clear();
    // One icon per distinct verdict: a thousand compositions with three verdicts build three.
    for (const int verdict : validity) {
        if (!m_iconHtml.contains(verdict))
            m_iconHtml.insert(verdict, CUtil::getIconForClipByValidityInHtml(ItemValidity(verdict)));
    }
    m_beingCheckedIcon = CUtil::getIconForClipByContentState();
    noteRowsBuilt(m_itemsInGroups, validity);
}

QVector<int> CCustomCplItemModel::validities(const CMainStatus &status) const
{
    QVector<int> validity;
    validity.reserve(m_road.records().size());
    // Validity depends on the status's local time as well, so the same list can give other values
    // later; that is why callers compare the whole vector and not the list alone.
    for (const CCplInfo &cpl : m_road.records())
        validity.append(int(cpl.isClipValid(status.getLocalTime(), status.getIsImmersiveSoundConfigured())));
    return validity;
}

void CCustomCplItemModel::noteRowsBuilt(bool inGroups, const QVector<int> &validity)
{
    m_rowsCurrent = true;
    m_rowsInGroups = inGroups;
    m_rowsGroupTitle = otherGroupTitle();
    m_rowsValidity = validity;
}

bool CCustomCplItemModel::rowsAsBuilt(bool inGroups) const
{
    // The cheap comparisons come first; the validities, which take a walk over the whole list, are
    // worked out only when the rest agrees.
    return m_rowsCurrent && m_rowsInGroups == inGroups && m_rowsGroupTitle == otherGroupTitle()
        && m_rowsValidity == validities(m_road.mainStatus());
}

void CCustomCplItemModel::prepareRows()
{
    // Does nothing while a preparation is pending or done, so it may be called repeatedly.
    if (!m_road.hasList() || m_prepare.isActive() || rowsPrepared())
        return;
    m_prepare.start();
}

void CCustomCplItemModel::buildPreparedRows()
{
    if (!m_road.hasList())
        return;
    // Built beside m_rows, so no view is told and no reset is needed; populate moves the result in
    // later and sets the ticks again.
    m_prepared.build(m_road.records(), validities(m_road.mainStatus()), m_itemsInGroups,
        &CCustomCplItemModel::groupOf);
    m_preparedList = m_road.list();
    emit signalRowsPrepared();
}

bool CCustomCplItemModel::rowsPrepared() const
{
    // The list must be the same object and still as long; the count tells when that object has
    // lost or gained records since.
    return m_preparedList && m_preparedList == m_road.list() && m_prepared.recordCount() == m_road.records().size();
}

bool CCustomCplItemModel::preparingRows() const
{
    return m_prepare.isActive();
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
    // The checked compositions in the order of their rows.
    QStringList ids;
    // Only the compositions' own ticks count; a ticked header adds nothing by itself.
    auto take = [this, &ids](int record) {
        if (m_rows.check(record) == Qt::Checked)
            ids.append(m_rows.records().at(record).getId());
    };
    // Grouped, the walk goes header by header, since list order would mix the kinds.
    if (m_rows.grouped()) {
        for (int row = 0; row < m_rows.topRowCount(); ++row) {
            for (const int record : m_rows.group(row).records)
                take(record);
        }
    } else {
        for (int record = 0; record < m_rows.recordCount(); ++record)
            take(record);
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
    emit signalCplErrorDetails(m_deleteRun.takeConflicts(m_road.deleteItems(errors)), QStringLiteral("CPL"));
}

void CCustomCplItemModel::deleteMultiple(QStringList ids)
{
    ICplMediatorInterface *cpls = mediator();
    // Leaves before the run starts, since without a mediator no answer could ever end it.
    if (!cpls)
        return;
    // A composition that is not held is named by its id.
    m_deleteRun.start(ids, [this](const QString &id) {
        const CCplInfo *cpl = m_road.findRecord(id);
        return cpl ? cpl->getTitle() : id;
    });
    // The run and m_road are told before the first delete goes out, so that an answer finds both
    // ready.
    m_road.changeSent();
    for (const QString &id : std::as_const(ids))
        cpls->deleteCpl(id);
}

bool CCustomCplItemModel::checkIfItemsAreSelected() const
{
    return m_rows.anyChecked();
}

void CCustomCplItemModel::checksChanged(const QModelIndex &parent, int first, int last)
{
    // An empty range has no first cell to name, so nothing is told.
    if (first <= last)
        emit dataChanged(index(first, CheckColumn, parent), index(last, CheckColumn, parent), {Qt::CheckStateRole});
}

void CCustomCplItemModel::setCheckStates(const QModelIndexList &cells, Qt::CheckState state)
{
    // The rows set under each parent, by the parent's row (-1: the top level).
    QMap<int, QPair<int, int>> changed;
    // Changed rows are merged into one span per parent: rows 2, 5 and 3 under one header give a
    // single signal for 2 to 5. The span may take in an unchanged row, here 4.
    for (const QModelIndex &cell : cells) {
        if (cell.column() != CheckColumn)
            continue;
        const int record = recordOf(cell);
        const bool header = record < 0 && m_rows.grouped() && cell.isValid() && cell.model() == this
            && cell.internalId() == TopLevel && cell.row() < m_rows.topRowCount();
        if (record < 0 && !header)
            continue;
        if (!(header ? m_rows.setGroupCheck(cell.row(), state) : m_rows.setCheck(record, state)))
            continue;
        const int parentRow = cell.internalId() == TopLevel ? -1 : cell.parent().row();
        auto rows = changed.find(parentRow);
        if (rows == changed.end())
            changed.insert(parentRow, qMakePair(cell.row(), cell.row()));
        else
            *rows = qMakePair(qMin(rows->first, cell.row()), qMax(rows->second, cell.row()));
    }
    for (auto rows = changed.cbegin(); rows != changed.cend(); ++rows)
        checksChanged(rows.key() < 0 ? QModelIndex() : index(rows.key(), 0), rows->first, rows->second);
}

void CCustomCplItemModel::checkAllRows(bool checked)
{
    // Every top-level row, and the rows under the headers while grouped.
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    if (!m_rows.grouped()) {
        bool changed = false;
        // The |= calls setCheck for each record; a || would stop setting after the first change.
        for (int record = 0; record < m_rows.recordCount(); ++record)
            changed |= m_rows.setCheck(record, state);
        if (changed)
            checksChanged(QModelIndex(), 0, m_rows.recordCount() - 1);
        return;
    }
    bool headers = false;
    // Each group signals for its own rows, since one dataChanged covers rows of a single parent;
    // the headers follow in one signal.
    for (int row = 0; row < m_rows.topRowCount(); ++row) {
        headers |= m_rows.setGroupCheck(row, state);
        if (!m_itemsInGroups)
            continue;
        bool changed = false;
        for (const int record : m_rows.group(row).records)
            changed |= m_rows.setCheck(record, state);
        if (changed)
            checksChanged(index(row, 0), 0, int(m_rows.group(row).records.size()) - 1);
    }
    if (headers)
        checksChanged(QModelIndex(), 0, m_rows.topRowCount() - 1);
}

void CCustomCplItemModel::slotCplDelete(int status, const QString &id)
{
    // The run hears of failed answers too, as it waits until all its deletes are answered.
    const bool inRun = m_deleteRun.answer({id}, status);
    if (status != ResultCode::Success) {
        // A delete of the run is told with the others once all are answered.
        if (!inRun)
            m_road.succeeded(status);
        return;
    }
    // The server deleted it: the held list loses it whether or not a row
    // shows it; its row goes, and its group's header with its last row.
    const bool shared = m_rows.records().constData() == m_road.records().constData();
    // This changes the held list's data, so whether the rows shared it had to be found out first.
    m_road.remove(id);
    // Rows prepared from the list before the delete would still show the composition.
    m_prepare.stop();
    m_prepared.clear();
    m_preparedList = nullptr;
    int record = -1;
    // The shown rows may come from an older list than the held one, so the record is searched here
    // by id and may be missing.
    for (int at = 0; at < m_rows.recordCount() && record < 0; ++at) {
        if (m_rows.records().at(at).getId() == id)
            record = at;
    }
    int groupRow = -1;
    int row = -1;
    if (record < 0 || !m_rows.locate(record, &groupRow, &row))
        return;
    // Parent and row are those from before the removal, as beginRemoveRows needs them; m_rows may
    // lose the record only after that call.
    const QModelIndex parent = groupRow < 0 ? QModelIndex() : index(groupRow, 0);
    beginRemoveRows(parent, row, row);
    m_rows.removeRecord(record);
    m_edits.removeRows(record, 1);
    endRemoveRows();
    // The rows' records stay one list with the held one.
    if (shared && m_rows.recordCount() == m_road.records().size())
        m_rows.shareRecords(m_road.records());
    // The header goes in a removal of its own, after its last row; groupRow is still right because
    // removeRecord leaves an empty group in place.
    if (groupRow >= 0 && m_rows.group(groupRow).records.isEmpty()) {
        beginRemoveRows(QModelIndex(), groupRow, groupRow);
        m_rows.removeGroup(groupRow);
        endRemoveRows();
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
    // Only passes the errors on; getCplErrorDetails is the step that turns them into items.
    emit signalCplDeleteErrors(status, errors);
}

QMimeData *CCustomCplItemModel::mimeData(const QModelIndexList &indexes) const
{
    auto *payload = new CCustomMimeData;
    // Each valid index hands over a composition of its own, so several cells of one row hand it
    // over several times.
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
    // A null list goes out as an empty one, with the result code beside it.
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
