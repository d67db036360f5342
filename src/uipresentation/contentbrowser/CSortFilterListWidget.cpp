/*
 * Gives the content lists their common parts: the sort and filter controls, the filtering of the
 * view, the gates on context menu entries, the telling of a failed read and the checks before an
 * item opens in the player. A choice in the filter combo shows the matching input, whose slot
 * passes a column and a pattern to the view through applyFilter. Sorting itself is slotSortItems;
 * a hidden list can put it off, to later event loop turns or to its show. The view and the
 * optional combos have to exist before layOutControls, connectControls and setUpFilters run.
 */
#include "CSortFilterListWidget.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CCheckBoxDelegate.h"
#include "CCredentialManager.h"
#include "CCustomComboBox.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomMessageBox.h"
#include "CCustomView.h"
#include "CListReadFailureBar.h"
#include "CMainStatus.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CPropertyWidget.h"
#include "ItemDataRoles.h"
#include "ResultCode.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

// Makes the controls without layout or connections. A variant fills the combos, adds its optional
// ones, then calls layOutControls and connectControls, so filling them does not yet start a sort
// or a filter.
CSortFilterListWidget::CSortFilterListWidget(QWidget *parent)
    : QFrame(parent)
{
    // The controls are made in the bar that lays them out: made elsewhere
    // and moved in, each took the window's style sheet again.
    m_combosWidget = new QWidget(this);
    m_sortCombo = new CCustomComboBox(true, m_combosWidget);
    m_sortCombo->setObjectName(QStringLiteral("m_sortCombo"));
    m_filterCombo = new CCustomComboBox(true, m_combosWidget);
    m_filterCombo->setObjectName(QStringLiteral("m_filterCombo"));
    m_filterEdit = new QLineEdit(m_combosWidget);
    m_filterEdit->setObjectName(QStringLiteral("m_filterEdit"));
    // Stays hidden until slotFilterItems finds its choice selected; the hidden state also tells
    // slotFilterByTitle and controlsKey to ignore the text.
    m_filterEdit->hide();
    m_sortByLabel = new QLabel(tr("Sort by"), m_combosWidget);
    m_sortByLabel->setObjectName(QStringLiteral("m_sortByLabel"));
    m_sortByLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_filterByLabel = new QLabel(tr("Filter by"), m_combosWidget);
    m_filterByLabel->setObjectName(QStringLiteral("m_filterByLabel"));
    m_filterByLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_sortingOrderButton = new QPushButton(QString(), m_combosWidget);
    m_sortingOrderButton->setObjectName(QStringLiteral("m_sortingOrderButton"));
    // The icon toggleSortOrder uses for ascending order; the two have to agree at the start.
    m_sortingOrderButton->setIcon(QIcon(QStringLiteral(":images/moveUp.svg")));
    m_sortingOrderButton->setIconSize(QSize(30, 30));
    m_contextMenu = new CCustomContextMenu(this);
}

// The id is the data given with the entry in fillSortCombo. An empty combo yields 0, the
// conversion of an invalid QVariant, which can't be told from a real id 0.
int CSortFilterListWidget::getSortId() const
{
    return m_sortCombo->currentData(Qt::UserRole).toInt();
}

CContextMenu *CSortFilterListWidget::contextMenu() const
{
    return m_contextMenu;
}

// Call it before connectControls: the first item added and setCurrentIndex both change the index,
// and once connected each change runs slotSortItems.
void CSortFilterListWidget::fillSortCombo(const QVector<Entry> &entries, int currentIndex)
{
    for (const Entry &entry : entries)
        m_sortCombo->addItem(entry.first, entry.second);
    m_sortCombo->setCurrentIndex(currentIndex);
}

// The second part of an entry is the model column that filterColumn reads back. Its text has to
// equal the choice text given to setUpFilters, since slotFilterItems pairs choices and inputs by
// text.
void CSortFilterListWidget::fillFilterCombo(const QVector<Entry> &entries)
{
    for (const Entry &entry : entries)
        m_filterCombo->addItem(entry.first, entry.second);
    m_filterCombo->setCurrentIndex(0);
}

// The combo starts hidden and has no place yet: pass it to layOutControls among the filter inputs,
// and let setUpFilters tie it to a choice so that slotFilterItems can show it.
CCustomComboBox *CSortFilterListWidget::makeFilterValueCombo(const QString &objectName,
                                                             const QVector<Entry> &entries)
{
    auto *combo = new CCustomComboBox(true, m_combosWidget);
    combo->setObjectName(objectName);
    combo->setFixedWidth(150);
    for (const Entry &entry : entries)
        combo->addItem(entry.first, entry.second);
    combo->hide();
    return combo;
}

CCustomContextMenuAction *CSortFilterListWidget::addMenuEntry(const QString &text, const QString &objectName)
{
    CCustomContextMenuAction *action = m_contextMenu->addContextMenuAction(text);
    action->setObjectName(objectName);
    return action;
}

// Changes the order and the icon but does not sort; slotToggleSortOrder does both. The flag holds
// the order before the switch, so a true value picks the icon for descending.
void CSortFilterListWidget::toggleSortOrder()
{
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    m_sortOrder = ascending ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_sortingOrderButton->setIcon(
        QIcon(ascending ? QStringLiteral(":images/moveDown.svg") : QStringLiteral(":images/moveUp.svg")));
}

void CSortFilterListWidget::setFilterApplied(bool applied)
{
    m_filterByLabel->setEnabled(!applied);
}

// The column stored with the current filter choice. applyFilter takes a negative one as no filter;
// an entry without data reads as column 0.
int CSortFilterListWidget::filterColumn() const
{
    return m_filterCombo->currentData(Qt::UserRole).toInt();
}

// Has to run before layOutControls, which places the button only if it exists by then, and only in
// the grid layout.
void CSortFilterListWidget::createSelectAllButton()
{
    m_selectAllButton = new QPushButton(this);
    m_selectAllButton->setObjectName(QStringLiteral("m_selectAllButton"));
    m_selectAllButton->setCheckable(true);
}

// The order of the entries matters: slotFilterByValidity passes the index (0 playable, 1 not
// playable, 2 future valid) to the variant's pattern function. A changed order here needs the same
// change there.
CCustomComboBox *CSortFilterListWidget::makeValidityCombo()
{
    return makeFilterValueCombo(QStringLiteral("m_validityCombo"),
                                {{tr("Playable"), {}}, {tr("Not Playable"), {}}, {tr("Future valid"), {}}});
}

CCustomComboBox *CSortFilterListWidget::makeSoundCombo()
{
    return makeFilterValueCombo(QStringLiteral("m_validityCombo"), {{tr("Immersive"), {}}, {tr("Non Immersive"), {}}});
}

// Compares translated texts, so the source string has to stay the same as in makeSoundCombo;
// otherwise the other pattern is chosen for both entries.
bool CSortFilterListWidget::immersiveChosen(const CCustomComboBox *soundCombo)
{
    return soundCombo->currentText() == tr("Immersive");
}

// Run it once, after the view, the select-all button and the filter inputs are made: it installs
// the layouts of the bar and of the list itself. The failure bar goes above the view and the
// controls below it.
void CSortFilterListWidget::layOutControls(ControlsLayout layout, const QList<QWidget *> &filterInputs)
{
    // Shared by the three layouts. The inputs stand side by side behind the combo, but hidden
    // widgets take no room in a layout, so the one shown sits right next to the choice.
    auto filterRow = [&](QHBoxLayout *row) {
        row->addWidget(m_filterCombo);
        for (QWidget *input : filterInputs)
            row->addWidget(input);
        row->addStretch();
    };
    if (layout == ControlsLayout::Grid) {
        auto *rowA = new QHBoxLayout;
        rowA->setContentsMargins(0, 0, 0, 0);
        if (m_selectAllButton)
            rowA->addWidget(m_selectAllButton);
        rowA->addStretch();
        rowA->addWidget(m_sortByLabel);
        rowA->addWidget(m_sortCombo);
        rowA->addWidget(m_sortingOrderButton);
        auto *rowB = new QHBoxLayout;
        rowB->setContentsMargins(0, 0, 0, 0);
        rowB->addSpacing(10);
        rowB->addWidget(m_filterByLabel);
        filterRow(rowB);
        auto *grid = new QGridLayout(m_combosWidget);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addLayout(rowA, 0, 0);
        grid->addLayout(rowB, 0, 1);
    } else if (layout == ControlsLayout::Form) {
        // The style sheet aligns this label to the bottom of its row.
        m_sortByLabel->setObjectName(QStringLiteral("m_sortByLabelFormLayout"));
        auto *rowA = new QHBoxLayout;
        rowA->setContentsMargins(0, 0, 0, 0);
        rowA->addWidget(m_sortCombo);
        rowA->addWidget(m_sortingOrderButton);
        rowA->addStretch();
        auto *rowB = new QHBoxLayout;
        rowB->setContentsMargins(0, 0, 0, 0);
        filterRow(rowB);
        auto *form = new QFormLayout;
        form->setContentsMargins(0, 0, 0, 0);
        form->setLabelAlignment(Qt::AlignRight);
        form->addRow(m_sortByLabel, rowA);
        form->addRow(m_filterByLabel, rowB);
        auto *combos = new QHBoxLayout(m_combosWidget);
        combos->setContentsMargins(0, 0, 0, 0);
        combos->addLayout(form);
        combos->addStretch();
    } else {
        auto *row = new QHBoxLayout(m_combosWidget);
        row->setContentsMargins(0, 0, 30, 0);
        row->addSpacing(40);
        row->addWidget(m_sortByLabel);
        row->addWidget(m_sortCombo);
        row->addWidget(m_sortingOrderButton);
        row->addSpacing(80);
        row->addWidget(m_filterByLabel);
        filterRow(row);
    }
    m_readFailureBar = new CListReadFailureBar(this);
    // A list made after its model's read failed tells it from the start.
    m_readFailureBar->setReadResult(m_readResult);
    // A retry reads the list again with the default reason of refreshModel; the new result is
    // meant to come back through takeReadResult, which updates the bar.
    connect(m_readFailureBar, &CListReadFailureBar::signalRetry, this, [this] { refreshModel(); });
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(m_readFailureBar);
    main->addWidget(m_view);
    main->addWidget(m_combosWidget);
}

// The three setters each change one condition of an entry and leave the others alone, so a change
// of rights doesn't undo what the list's state or a failed read decided. applyGate combines them.
void CSortFilterListWidget::setEntryWanted(CCustomContextMenuAction *entry, bool wanted)
{
    m_gates[entry].wanted = wanted;
    applyGate(entry);
}

void CSortFilterListWidget::setEntryAllowed(CCustomContextMenuAction *entry, bool allowed)
{
    m_gates[entry].allowed = allowed;
    applyGate(entry);
}

// Marks an entry that must stay disabled while the list is not read. The mark is never taken back;
// takeReadResult applies the gate again when the read state changes.
void CSortFilterListWidget::setEntryChangesServer(CCustomContextMenuAction *entry)
{
    m_gates[entry].changesServer = true;
    applyGate(entry);
}

// Keeps the code even when the failure bar isn't made yet, as layOutControls passes it on later.
// The bar is updated before the early return, so a second failure with another code still reaches
// it although the gates stay as they are.
void CSortFilterListWidget::takeReadResult(int resultCode)
{
    const bool read = resultCode == ResultCode::Success;
    m_readResult = resultCode;
    if (m_readFailureBar)
        m_readFailureBar->setReadResult(resultCode);
    if (read == m_listRead)
        return;
    m_listRead = read;
    for (auto gate = m_gates.constBegin(); gate != m_gates.constEnd(); ++gate) {
        // Only these entries depend on m_listRead. The map's keys are const pointers, hence the
        // cast to enable or disable the action.
        if (gate.value().changesServer)
            applyGate(const_cast<CCustomContextMenuAction *>(gate.key()));
    }
}

void CSortFilterListWidget::tellReadOnPropertyPage()
{
    if (m_listRead)
        return;
    // The property page keeps the callback and may call it after this list is deleted; the guarded
    // pointer is null by then and nothing happens.
    const QPointer<CSortFilterListWidget> self(this);
    CPropertyWidget::instance()->tellListNotRead(m_readResult, [self] {
        if (self)
            self->refreshModel();
    });
}

// An entry that is wanted and allowed but changes the server is still disabled while m_listRead is
// false; the same entry without that mark is enabled.
bool CSortFilterListWidget::entryAllowed(const CCustomContextMenuAction *entry) const
{
    const EntryGate gate = m_gates.value(entry);
    return gate.wanted && gate.allowed && (!gate.changesServer || m_listRead);
}

void CSortFilterListWidget::applyGate(CCustomContextMenuAction *entry)
{
    entry->setEnabled(entryAllowed(entry));
}

// Asks for read-write access to the group; read access alone is not enough.
bool CSortFilterListWidget::allowed(const char *group)
{
    return CCredentialManager::getInstance()->IsAllowed(QLatin1String(group), AccessLevel::ReadWrite);
}

// True when the view still shows what setViewSettled recorded: the same model, no change of rows
// or expansion since, and the same key. A re-sort may then be left out. A model swapped in the
// meantime fails the comparison even before watchView has seen it.
bool CSortFilterListWidget::viewSettledAs(const QString &key) const
{
    return m_view && !m_viewTouched && m_watchedModel == m_view->model() && key == m_settledKey;
}

// Asked at the start of a sort. True means the sort is put off and the caller has to return; false
// means it must sort now, because the list is visible, doesn't defer, or is running a hidden step.
bool CSortFilterListWidget::settleWhenShown()
{
    if (!m_settlesWhenShown || isVisible() || m_sortingHidden)
        return false;
    m_settlePending = true;
    // Also stops a layout pass queued by an earlier hidden sort, which checks this flag.
    m_sortedHidden = false;
    // A re-sort asked for while the steps run starts them over: the rows
    // or the controls the earlier steps sorted by may have changed.
    m_hiddenSortStep = 0;
    // At most one timer is under way. If one is queued already, it will read the step number when
    // it fires and so begin at 0.
    if (m_sortsWhileHidden && !m_hiddenSortQueued) {
        m_hiddenSortQueued = true;
        QTimer::singleShot(0, this, &CSortFilterListWidget::sortWhileHidden);
    }
    return true;
}

// Runs one step per turn of the event loop, so a long sort doesn't hold up the user interface. For
// example, step 0 returns 1, a new turn is queued, step 1 returns HiddenSortDone and the pending
// sort is cleared.
void CSortFilterListWidget::sortWhileHidden()
{
    m_hiddenSortQueued = false;
    // Shown meanwhile, the show has sorted.
    if (!m_settlePending || isVisible())
        return;
    // Not yet in its window: the window's style may still change its fonts
    // and with them its rows' layout. It sorts once it is in (changeEvent).
    if (!parentWidget())
        return;
    // Makes settleWhenShown return false during the step. Without it, a slotSortItems that asks
    // there would put the sort off again and never sort.
    m_sortingHidden = true;
    const int next = sortHiddenStep(m_hiddenSortStep);
    m_sortingHidden = false;
    if (next == HiddenSortDone) {
        m_settlePending = false;
        m_sortedHidden = true;
        // The rows are laid out while hidden as well, in a turn of their
        // own (the view measures them in a further one): the show only
        // paints them.
        QTimer::singleShot(0, this, [this] {
            // Checked again because a turn has passed: the list may have been shown, or a new sort
            // asked for, since this was queued.
            if (m_view && m_sortedHidden && !isVisible())
                m_view->layOutRows();
        });
        return;
    }
    // The sort stays pending, so showEvent does it.
    if (next == HiddenSortLeftToShow)
        return;
    m_hiddenSortStep = next;
    m_hiddenSortQueued = true;
    QTimer::singleShot(0, this, &CSortFilterListWidget::sortWhileHidden);
}

// Sorts everything in one step. A variant that overrides it gets the step to run and returns the
// next step's number, HiddenSortDone or HiddenSortLeftToShow.
int CSortFilterListWidget::sortHiddenStep(int)
{
    slotSortItems();
    return HiddenSortDone;
}

// Takes up the sort that sortWhileHidden left alone for want of a parent. The step is queued
// rather than run here, so the move into the new parent can finish first.
void CSortFilterListWidget::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::ParentChange && parentWidget() && m_settlePending && m_sortsWhileHidden
        && !m_hiddenSortQueued && !isVisible()) {
        m_hiddenSortQueued = true;
        QTimer::singleShot(0, this, &CSortFilterListWidget::sortWhileHidden);
    }
}

// Does the sort that is still pending, even if some hidden steps have run. A hidden step still
// queued then finds nothing pending and returns.
void CSortFilterListWidget::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // Rows sorted while hidden that changed since are sorted again (the
    // list's re-sort knows what it may leave out).
    const bool sortedHiddenTouched = m_sortedHidden && m_viewTouched;
    m_sortedHidden = false;
    if (!m_settlePending && !sortedHiddenTouched)
        return;
    // Cleared before the sort, so that a timer that fires later does not repeat it. The list
    // counts as visible by now, so settleWhenShown doesn't defer again.
    m_settlePending = false;
    slotSortItems();
}

// Call it after the sort and expansion are finished: the signals they send set the touched flag,
// which is cleared here. The watch is moved to the current model first, so later changes are
// noticed.
void CSortFilterListWidget::setViewSettled(const QString &key)
{
    if (!m_view)
        return;
    watchView();
    m_settledKey = key;
    m_viewTouched = false;
}

// The list's models may be its children, deleted after this part of the
// object is gone: their last signals must not reach it.
CSortFilterListWidget::~CSortFilterListWidget()
{
    for (const QMetaObject::Connection &watch : std::as_const(m_watches))
        disconnect(watch);
}

// Moves the watch to the view's present model and does nothing if it is watched already. The old
// connections are cut first, otherwise changes in a model no longer shown would mark the view as
// touched.
void CSortFilterListWidget::watchView()
{
    const QAbstractItemModel *model = m_view->model();
    if (model == m_watchedModel)
        return;
    for (const QMetaObject::Connection &watch : std::as_const(m_watches))
        disconnect(watch);
    m_watches.clear();
    m_watchedModel = model;
    if (!model)
        return;
    const auto touched = [this] { m_viewTouched = true; };
    m_watches = {connect(model, &QAbstractItemModel::modelReset, this, touched),
                 connect(model, &QAbstractItemModel::layoutChanged, this, touched),
                 connect(model, &QAbstractItemModel::rowsInserted, this, touched),
                 connect(model, &QAbstractItemModel::rowsRemoved, this, touched),
                 connect(model, &QAbstractItemModel::rowsMoved, this, touched),
                 connect(model, &QAbstractItemModel::dataChanged, this, touched),
                 connect(model, &QObject::destroyed, this, [this] {
                     // The pointer must be forgotten: a new model could be created at the same
                     // address and would be taken for one already watched.
                     m_watchedModel = nullptr;
                     m_viewTouched = true;
                 }),
                 connect(m_view, &QTreeView::collapsed, this, touched),
                 connect(m_view, &QTreeView::expanded, this, touched)};
}

// Describes the state of the controls as one string, to be compared with viewSettledAs. It uses
// isHidden, not isVisible, because a control that is merely inside a hidden list is not hidden
// itself; the key is thus the same before and after the show.
QString CSortFilterListWidget::controlsKey() const
{
    QStringList key {QString::number(int(m_sortOrder)), m_filterEdit->isHidden() ? QString() : m_filterEdit->text(),
                     QString::number(m_filterEdit->isHidden())};
    for (const QComboBox *combo : findChildren<QComboBox *>()) {
        key << combo->objectName() << QString::number(combo->isHidden());
        // A filter applies only the input its choice shows: the value of a
        // hidden one (the formats of the last answer, say) filters nothing.
        const bool hiddenInput = combo->isHidden()
            && std::any_of(m_filterInputs.cbegin(), m_filterInputs.cend(),
                           [combo](const FilterInput &filter) { return filter.input == combo; });
        if (!hiddenInput)
            key << QString::number(combo->currentIndex()) << combo->currentText();
    }
    if (m_selectAllButton)
        key << QString::number(m_selectAllButton->isChecked());
    // The zero character keeps neighbouring parts apart: "1" and "23" would otherwise give the
    // same key as "12" and "3".
    return key.join(QChar(0));
}

// Finds an entry by its full object name, such as "contextMenuActionDelete" from addMenuEntries;
// null if there is none.
CCustomContextMenuAction *CSortFilterListWidget::menuEntry(const QString &objectName) const
{
    for (CCustomContextMenuAction *action : m_contextMenu->actions())
        if (action->objectName() == objectName)
            return action;
    return nullptr;
}

QModelIndex CSortFilterListWidget::getCurrentIndex() const
{
    return m_view ? m_view->currentIndex() : QModelIndex();
}

void CSortFilterListWidget::enabledPlayButton(bool show)
{
    if (m_view)
        m_view->showOpenInPlayerButton(show);
}

// Needs the entry to have been added by addMenuEntries, as applyGate calls through the pointer.
void CSortFilterListWidget::setOpenInPlayerActionState(bool enabled)
{
    setEntryWanted(m_openInPlayerAction, enabled);
}

// Run it once, after the optional combos are made: one that is still null here is skipped and its
// changes would then filter nothing. A second call would run each slot twice per change.
void CSortFilterListWidget::connectControls()
{
    connect(m_sortCombo, &QComboBox::currentIndexChanged, this, &CSortFilterListWidget::slotSortItems);
    connect(m_filterEdit, &QLineEdit::textChanged, this, &CSortFilterListWidget::slotFilterByTitle);
    connect(m_filterCombo, &QComboBox::currentIndexChanged, this, &CSortFilterListWidget::slotFilterItems);
    connect(m_sortingOrderButton, &QPushButton::clicked, this, &CSortFilterListWidget::slotToggleSortOrder);
    if (m_validityCombo)
        connect(m_validityCombo, &QComboBox::currentIndexChanged, this, &CSortFilterListWidget::slotFilterByValidity);
    if (m_immersiveCombo)
        connect(m_immersiveCombo, &QComboBox::currentIndexChanged, this,
                &CSortFilterListWidget::slotFilterByImmersiveSound);
}

void CSortFilterListWidget::slotToggleSortOrder()
{
    toggleSortOrder();
    slotSortItems();
}

// Copies the pointers of the inputs, so the combos have to be made before this call;
// slotFilterItems calls through each of them. Extra inputs come between validity and sound, and
// the order decides which is applied if two share a choice.
void CSortFilterListWidget::setUpFilters(const FilterTexts &texts, ValidityFilter validity, SoundFilter sound,
                                         const QVector<FilterInput> &extra)
{
    m_filterTexts = texts;
    m_validityFilter = validity;
    m_soundFilter = sound;
    m_filterInputs = {{texts.title, m_filterEdit, [this] { slotFilterByTitle(); }},
                      {texts.validity, m_validityCombo, [this] { slotFilterByValidity(); }}};
    m_filterInputs += extra;
    m_filterInputs.append({texts.sound, m_immersiveCombo, [this] { slotFilterByImmersiveSound(); }});
}

// Two passes: the first shows the inputs of the new choice and hides the rest, the second applies
// the first one shown. The slots return early on a hidden input, so visibility has to be settled
// before apply runs.
void CSortFilterListWidget::slotFilterItems()
{
    if (!m_view)
        return;
    const QString choice = m_filterCombo->currentText();
    for (const FilterInput &filter : std::as_const(m_filterInputs))
        filter.input->setVisible(choice == filter.choice);
    m_view->setEmptyTableText(m_filterTexts.filtered);
    for (const FilterInput &filter : std::as_const(m_filterInputs)) {
        if (filter.input->isHidden())
            continue;
        if (filter.input == m_filterEdit) {
            m_filterEdit->setFocus();
            // Selects the old text, which filters at once, so that typing replaces it.
            m_filterEdit->selectAll();
        }
        filter.apply();
        return;
    }
    // No input belongs to this choice, so the list is unfiltered and an empty table gets the text
    // for a list without items rather than for a filter without hits.
    slotFilterByNone();
    m_view->setEmptyTableText(m_filterTexts.empty);
}

// The common end of the filter slots. A negative column marks the filter as not applied. Callers
// check m_view beforehand.
void CSortFilterListWidget::applyFilter(int column, const QString &pattern, PatternSyntax syntax)
{
    m_view->slotFilterTable(column, pattern, m_sortOrder, syntax);
    setFilterApplied(column >= 0);
    if (m_filterUnchecksSelectAll)
        resetSelectAll();
}

void CSortFilterListWidget::slotFilterByNone()
{
    if (!m_view)
        return;
    applyFilter(filterColumn(), QString(), PatternSyntax::RegExp);
    // applyFilter marks a filter as applied for a column of 0 or more; with an empty pattern
    // nothing is filtered, so the mark is taken back.
    setFilterApplied(false);
}

// The text is matched literally: "." or "(" in a title has no special meaning, unlike in the
// patterns of the combo filters. A text set while the field is hidden is ignored.
void CSortFilterListWidget::slotFilterByTitle()
{
    if (!m_view || m_filterEdit->isHidden())
        return;
    applyFilter(filterColumn(), m_filterEdit->text(), PatternSyntax::FixedString);
}

void CSortFilterListWidget::slotFilterByValidity()
{
    if (!m_view || !m_validityCombo || m_validityCombo->isHidden())
        return;
    applyFilter(m_validityFilter.column, m_validityFilter.pattern(m_validityCombo->currentIndex()),
                PatternSyntax::RegExp);
}

// Picks one of the variant's two patterns, and does so from the text of the combo, not its index.
void CSortFilterListWidget::slotFilterByImmersiveSound()
{
    if (!m_view || !m_immersiveCombo || m_immersiveCombo->isHidden())
        return;
    applyFilter(m_soundFilter.column,
                QString::fromLatin1(immersiveChosen(m_immersiveCombo) ? m_soundFilter.immersive : m_soundFilter.other),
                PatternSyntax::RegExp);
}

// The column starts hidden; its width is kept for when it is shown. The view doesn't own a column
// delegate, so the list is made its parent and deletes it. The checked-row walks read this same
// column 0.
void CSortFilterListWidget::addSelectionColumn()
{
    m_view->setItemDelegateForColumn(0, new CCheckBoxDelegate(this));
    m_view->setColumnHidden(0, true);
    m_view->setColumnWidth(0, 50);
}

QModelIndex CSortFilterListWidget::selectedIndex() const
{
    return m_view ? m_view->getSelectedIndex() : QModelIndex();
}

// Takes the id from the selected row, whatever column was selected; empty when no row is selected.
QString CSortFilterListWidget::selectedRowId(int idColumn) const
{
    const QModelIndex index = selectedIndex();
    if (!index.isValid())
        return QString();
    return index.sibling(index.row(), idColumn).data().toString();
}

namespace {

// Walks the rows of the model whose check box (column 0) is checked, group
// rows walked into, and hands the id (in idColumn) of each to take until it
// returns false.
void walkCheckedRows(const QAbstractItemModel *model, int idColumn, const std::function<bool(const QString &)> &take)
{
    // Shared by all levels of the recursion: once take returns false, the loops of the parent rows
    // end too, not just the innermost.
    bool going = true;
    const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; going && row < model->rowCount(parent); ++row) {
            const QModelIndex check = model->index(row, 0, parent);
            // A header counts as a group even without rows below it, and its own check state is
            // never read. A checked group with two rows, one of them checked, gives one id.
            if (check.data(GroupHeaderRole).toBool() || model->hasChildren(check)) {
                walk(check);
                continue;
            }
            if (check.data(Qt::CheckStateRole).toInt() == Qt::Checked)
                going = take(model->index(row, idColumn, parent).data().toString());
        }
    };
    walk(QModelIndex());
}

} // namespace

// Collects ids in row order and leaves out empty ones. The rows are those of the model passed: a
// filter proxy gives the checked rows that pass the filter, its source model gives the hidden ones
// as well.
QStringList CSortFilterListWidget::checkedRowIds(const QAbstractItemModel *model, int idColumn)
{
    QStringList ids;
    walkCheckedRows(model, idColumn, [&ids](const QString &id) {
        if (!id.isEmpty())
            ids << id;
        return true;
    });
    return ids;
}

// Stops at the first checked row with an id, which spares the walk through a long list. Checked
// rows with an empty id don't count, so the answer agrees with whether checkedRowIds is empty.
bool CSortFilterListWidget::anyCheckedRowId(const QAbstractItemModel *model, int idColumn)
{
    bool any = false;
    walkCheckedRows(model, idColumn, [&any](const QString &id) {
        any = !id.isEmpty();
        return !any;
    });
    return any;
}

// The box answers with the text of the button, so yes and no need different texts. Any other
// answer than yes counts as a refusal.
bool CSortFilterListWidget::deleteConfirmed(const QString &title, const QString &text, const QString &yes,
                                            const QString &no)
{
    CCustomMessageBox box(this);
    return box.showMessageBox(title, text, {yes, no}, CustomMessageBox::Question) == yes;
}

// On true the caller goes on with the errors it received. On false the user has been told and
// signalDeleteErrorsFailed sent, so the caller only has to stop.
bool CSortFilterListWidget::deleteErrorsAnswered(int status)
{
    if (status == ResultCode::Success)
        return true;
    CNotificationManager::instance()->showRequestFailure(status);
    emit signalDeleteErrorsFailed();
    return false;
}

// Goes through the refusals in order and tells the first that applies: player mode, content state,
// player state, then a missing id and corruption. It opens nothing itself: signalPlayItem carries
// no id, so its receiver has to find the item.
void CSortFilterListWidget::openInPlayer(const OpenInPlayerTexts &texts, const QString &id,
                                         ContentState contentState, bool corrupted)
{
    const QString title = tr("Open in player");
    const QString ok = tr("Ok");
    auto inform = [&](const QString &text) {
        CCustomMessageBox box(this);
        box.showMessageBox(title, text, {ok}, CustomMessageBox::Information);
    };
    CMainStatus status;
    if (CApplication::m_cache)
        CApplication::m_cache->getMainStatus(status);
    if (status.getPlayerMode() == PlayerMode::Scheduled) {
        inform(texts.scheduledMode);
        return;
    }
    if (status.getPlayerMode() == PlayerMode::Slave) {
        inform(texts.slaveMode);
        return;
    }
    if (contentState != ContentState::ContentStateIdle && contentState != ContentState::ContentStateSelectedInPlayer) {
        inform(texts.contentState);
        return;
    }
    // Stopped, paused or ended take a new item; the states up to 13 refuse
    // it with a word, a state past them silently where the list says so.
    const int playerState = static_cast<int>(status.getPlayerState());
    // State 4 passes, state 2 is refused with the message, and state 14 is refused with it only if
    // tellsUnknownPlayerStates is set.
    if (playerState != 0 && playerState != 1 && playerState != 4) {
        if (playerState <= 13 || texts.tellsUnknownPlayerStates)
            inform(tr("Clip/Show cannot be opened in player in current player state."));
        return;
    }
    // Comes after the state checks, so a refusal by the player is told even without an item; the
    // missing item itself ends silently.
    if (id.isEmpty())
        return;
    if (corrupted) {
        CCustomMessageBox box(this);
        const QString text
            = tr("Clip/Show corrupted. Corrupted frames can cause<br>frame repeat, artefacts or other playback issues.");
        // Anything but Ok leaves the item unopened.
        if (box.showMessageBox(title, text, {ok, tr("Cancel")}, CustomMessageBox::Warning) != ok)
            return;
    }
    emit signalPlayItem();
}

// Sends the signal without the checks of openInPlayer.
void CSortFilterListWidget::slotPlayItem()
{
    emit signalPlayItem();
}

// For the entries several lists share: name and member come from the table in addMenuEntries.
CSortFilterListWidget::MenuEntry::MenuEntry(const QString &text, std::function<void()> chosen,
                                            CommonEntry common)
    : text(text)
    , chosen(std::move(chosen))
    , common(common)
{
}

// For a variant's own entry: member is where addMenuEntries stores the new action, so it has to
// point to a pointer that is still alive at that call.
CSortFilterListWidget::MenuEntry::MenuEntry(const QString &text, std::function<void()> chosen,
                                            const char *name, CCustomContextMenuAction **member)
    : text(text)
    , chosen(std::move(chosen))
    , name(name)
    , member(member)
{
}

// Creates the entries, stores each action in its member and connects it to its callback. The table
// is indexed by the value of CommonEntry, so its rows have to keep the order of that enumeration.
void CSortFilterListWidget::addMenuEntries(const QVector<MenuEntry> &entries)
{
    // The common entries' object names and members, by CommonEntry.
    const std::pair<const char *, CCustomContextMenuAction **> common[] = {
        {"Properties", &m_propertiesAction},
        {"Delete", &m_deleteAction},
        {"OpenInPlayer", &m_openInPlayerAction},
        {"AddToPlaylist", &m_addToPlaylistAction}};
    for (const MenuEntry &entry : entries) {
        // A member given with the entry marks it as the variant's own; without one, the table
        // supplies name and member. "Delete" becomes the object name "contextMenuActionDelete".
        const auto [name, member] = entry.member ? std::pair(entry.name, entry.member)
                                                  : common[static_cast<int>(entry.common)];
        *member = addMenuEntry(entry.text, QStringLiteral("contextMenuAction") + QLatin1String(name));
        connect(*member, &CCustomContextMenuAction::triggered, this, entry.chosen);
        // Only the common delete is marked here. A variant's own entry that changes the server
        // needs its own call of setEntryChangesServer, or it stays usable after a failed read.
        if (!entry.member && entry.common == CommonEntry::Delete)
            setEntryChangesServer(*member);
    }
}
