#include "CCustomView.h"

#include "CCustomFilterProxyModel.h"
#include "CHiddenTabPages.h"
#include "CPopupOptionFrame.h"
#include "FlickCharm.h"
#include "ICheckStatesModel.h"
#include "ItemDataRoles.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

namespace {

// Height of the option frame; it is centred on the row.
constexpr int OptionFrameHeight = 32;
constexpr int OptionFrameHalfHeight = 15;

// Whether a role value is the number 1 (a bool true counts as 1).
bool isNumericOne(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble() == 1.0;
    default:
        return false;
    }
}

// Group headers and category rows offer no actions.
bool offersNoActions(const QModelIndex &cell)
{
    return isNumericOne(cell.data(GroupHeaderRole)) || cell.data(CategoryRowRole).isValid();
}

QPushButton *makeFrameButton(const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}

} // namespace

CCustomView::CCustomView(bool showDragButton, QWidget *parent, bool contextMenuEnabled)
    : QTreeView(parent)
{
    m_geometriesTurn = new QTimer(this);
    m_geometriesTurn->setObjectName(QStringLiteral("m_geometriesTurn"));
    m_geometriesTurn->setSingleShot(true);
    m_geometriesTurn->setInterval(0);
    connect(m_geometriesTurn, &QTimer::timeout, this, &CCustomView::updateDueGeometries);
    m_flickCharm = new FlickCharm(this);
    m_flickCharm->activateOn(this, false);
    setEmptyTableText(tr("No content to view"));

    installEventFilter(this);
    viewport()->installEventFilter(this);

    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setAutoScroll(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The first sort is by the first column, ascending, as slotSortTable's.
    header()->setSortIndicator(0, Qt::AscendingOrder);
    setSortingEnabled(true);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(0);
    setAnimated(true);
    setDropIndicatorShown(true);
    setDragEnabled(false);
    setDragActive(false);

    m_contexViewOptionFrame = new CPopupOptionFrame(this);
    m_contexViewOptionFrame->setObjectName(QStringLiteral("m_contexViewOptionFrame"));
    m_dragButton = makeFrameButton(QStringLiteral("m_dragButton"), m_contexViewOptionFrame);
    m_contextMenuButton = makeFrameButton(QStringLiteral("m_contextMenuButton"), m_contexViewOptionFrame);
    m_selectInPlayerButton = makeFrameButton(QStringLiteral("m_selectInPlayerButton"), m_contexViewOptionFrame);
    m_selectInPlayerButton->setText(tr("Open in player"));
    m_selectTestPatternButton = makeFrameButton(QStringLiteral("m_selectTestPatternButton"), m_contexViewOptionFrame);
    m_selectTestPatternButton->setText(tr("Select"));

    auto *layout = new QHBoxLayout(m_contexViewOptionFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(m_selectInPlayerButton);
    layout->addWidget(m_dragButton);
    layout->addWidget(m_contextMenuButton);
    layout->addWidget(m_selectTestPatternButton);
    layout->addStretch();

    m_contexViewOptionFrame->hide();
    m_dragButton->setVisible(showDragButton);
    m_contextMenuButton->setVisible(contextMenuEnabled);
    m_selectInPlayerButton->hide();
    m_selectTestPatternButton->hide();

    connect(this, &QAbstractItemView::clicked, this, &CCustomView::itemClicked, Qt::UniqueConnection);
    connect(m_dragButton, &QPushButton::pressed, m_contexViewOptionFrame,
            [this] { m_contexViewOptionFrame->slotSetDragEnabled(); });
    connect(m_selectInPlayerButton, &QPushButton::pressed, this, &CCustomView::slotPlayItem);
    connect(m_contextMenuButton, &QPushButton::clicked, this, &CCustomView::slotContextMenuButtonPressed);
    connect(m_selectTestPatternButton, &QPushButton::clicked, this, &CCustomView::slotSelectPattern);
}

void CCustomView::setModel(QAbstractItemModel *model, bool dynamicSort, bool useProxy)
{
    if (useProxy) {
        if (!m_proxyModel)
            m_proxyModel = new CCustomFilterProxyModel(this);
        m_proxyModel->setDynamicSortFilter(dynamicSort);
        m_proxyModel->setSourceModel(model);
        QTreeView::setModel(m_proxyModel);
    } else {
        QTreeView::setModel(model);
    }
}

QModelIndex CCustomView::getSelectedIndex() const
{
    if (m_proxyModel)
        return m_proxyModel->mapToSource(currentIndex());
    const QModelIndexList selected = selectedIndexes();
    if (!selected.isEmpty() && selected.first().isValid())
        return selected.first();
    return currentIndex();
}

QModelIndex CCustomView::getSourceIndex(const QModelIndex &index) const
{
    if (m_proxyModel && index.model() == m_proxyModel)
        return m_proxyModel->mapToSource(index);
    return index;
}

QModelIndex CCustomView::getItemIndexAt(const QPoint &point) const
{
    return getSourceIndex(indexAt(point));
}

int CCustomView::getCurrentRowCount() const
{
    return m_proxyModel ? m_proxyModel->rowCount() : -1;
}

void CCustomView::selectAllSortAndFilterItems(int column)
{
    QAbstractItemModel *shown = model();
    if (!shown)
        return;
    QModelIndexList cells;
    const int rows = shown->rowCount();
    for (int r = 0; r < rows; ++r) {
        const QModelIndex cell = shown->index(r, column);
        if (!cell.isValid() || cell.flags() == Qt::NoItemFlags)
            continue;
        cells << cell;
        // A filter proxy would keep a mapping of every row looked into:
        // only rows with children are.
        if (!shown->hasChildren(cell))
            continue;
        for (QModelIndex child = shown->index(0, 0, cell); child.isValid();
             child = shown->index(child.row() + 1, 0, cell))
            cells << child;
    }
    QAbstractItemModel *source = m_proxyModel ? m_proxyModel->sourceModel() : shown;
    if (auto *bulk = dynamic_cast<ICheckStatesModel *>(source)) {
        if (m_proxyModel) {
            for (QModelIndex &cell : cells)
                cell = m_proxyModel->mapToSource(cell);
        }
        bulk->setCheckStates(cells, Qt::Checked);
        return;
    }
    for (const QModelIndex &cell : std::as_const(cells))
        shown->setData(cell, Qt::Checked, Qt::CheckStateRole);
}

void CCustomView::selectChildrenSortAndFilterItems(const QModelIndex &sourceIndex, int column)
{
    QAbstractItemModel *shown = model();
    if (!shown || !sourceIndex.isValid())
        return;
    QModelIndex viewIndex;
    if (m_proxyModel) {
        if (sourceIndex.model() != m_proxyModel->sourceModel())
            return;
        viewIndex = m_proxyModel->mapFromSource(sourceIndex);
    } else if (sourceIndex.model() == shown) {
        viewIndex = sourceIndex;
    }
    if (!viewIndex.isValid())
        return;
    const QModelIndex cell = shown->index(viewIndex.row(), column, viewIndex.parent());
    if (!cell.isValid())
        return;
    const int state = cell.data(Qt::CheckStateRole).toInt();
    for (QModelIndex child = shown->index(0, 0, cell); child.isValid(); child = shown->index(child.row() + 1, 0, cell))
        shown->setData(child, state, Qt::CheckStateRole);
}

void CCustomView::expandRows()
{
    QAbstractItemModel *shown = model();
    if (!shown)
        return;
    // QTreeView::expandAll() would also note every row without rows under
    // it as expanded, and ask each for rows it does not have: with a
    // filter proxy, ten thousand empty mappings kept and sorted with every
    // later sort.
    QModelIndexList parents {QModelIndex()};
    QModelIndexList expand;
    while (!parents.isEmpty()) {
        const QModelIndex parent = parents.takeLast();
        const int rows = shown->rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex child = shown->index(row, 0, parent);
            if (shown->hasChildren(child)) {
                expand << child;
                parents << child;
            }
        }
    }
    // Laid out once for all of them, when next asked for.
    scheduleDelayedItemsLayout();
    for (const QModelIndex &index : std::as_const(expand))
        setExpanded(index, true);
}

void CCustomView::disableExpandCollapse()
{
    disconnect(this, &QAbstractItemView::clicked, this, &CCustomView::itemClicked);
    setItemsExpandable(false);
}

void CCustomView::enableExpandCollapse()
{
    connect(this, &QAbstractItemView::clicked, this, &CCustomView::itemClicked, Qt::UniqueConnection);
    setItemsExpandable(true);
}

void CCustomView::setDrag(bool enabled)
{
    setDragEnabled(false);
    m_dragAllowed = enabled;
}

void CCustomView::setDrop(bool enabled)
{
    setAcceptDrops(enabled);
    viewport()->setAcceptDrops(enabled);
}

void CCustomView::setCurrentIndexToPlay(const QModelIndex &index)
{
    m_currentIndexToPlay = index;
    viewport()->update();
}

void CCustomView::showOpenInPlayerButton(bool show)
{
    if (m_selectInPlayerButton->isHidden() != show)
        return;
    m_selectInPlayerButton->setVisible(show);
    rowButtonsChanged();
}

void CCustomView::showSelectTestPatternButton(bool show)
{
    if (m_selectTestPatternButton->isHidden() != show)
        return;
    m_selectTestPatternButton->setVisible(show);
    rowButtonsChanged();
}

int CCustomView::rowButtonsWidth() const
{
    // The style sheet sizes the buttons.
    m_contexViewOptionFrame->ensurePolished();
    const int width = m_contexViewOptionFrame->sizeHint().width();
    if (width <= 0)
        return 0;
    // changeOptionButtonFrame() places the frame, a child of the view, at
    // the viewport's width less its own in the view's coordinates: it
    // stands the viewport's offset in the view further left than the
    // viewport's right edge less its width.
    return width + viewport()->x();
}

void CCustomView::rowButtonsChanged()
{
    // The rows' text makes room for the buttons: laid out anew.
    scheduleDelayedItemsLayout();
    viewport()->update();
    if (m_contexViewOptionFrame->isVisible())
        changeOptionButtonFrame(currentIndex());
}

void CCustomView::setEmptyTableText(const QString &text)
{
    m_emptyTableText = text;
    m_emptyTableTextWidth = QFontMetrics(QApplication::font()).horizontalAdvance(text);
    viewport()->update();
}

void CCustomView::setListReadFailed(bool failed)
{
    if (m_listReadFailed == failed)
        return;
    m_listReadFailed = failed;
    viewport()->update();
}

QString CCustomView::shownEmptyText() const
{
    return m_listReadFailed ? tr("The list could not be read from the server") : m_emptyTableText;
}

void CCustomView::hideOptionButton()
{
    m_contexViewOptionFrame->hide();
}

void CCustomView::changeOptionButtonFrame(const QModelIndex &index)
{
    if (!index.isValid()) {
        hideOptionButton();
        return;
    }
    if (offersNoActions(index) || offersNoActions(index.siblingAtColumn(0))) {
        hideOptionButton();
        return;
    }
    const QRect row = visualRect(index);
    if (!row.isValid())
        return;
    const int width = m_contexViewOptionFrame->sizeHint().width();
    // Viewport coordinates, applied unchanged to the frame (a child of the
    // view itself).
    m_contexViewOptionFrame->setGeometry(viewport()->width() - width,
                                         row.top() + row.height() / 2 - OptionFrameHalfHeight, width,
                                         OptionFrameHeight);
    m_contexViewOptionFrame->show();
    m_contexViewOptionFrame->raise();
}

void CCustomView::setDragActive(bool active)
{
    m_dragActive = active;
    style()->unpolish(this);
    style()->polish(this);
    update();
}

QDrag *CCustomView::prepareDrag()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !model())
        return nullptr;
    QMimeData *mimeData = model()->mimeData({current});
    if (!mimeData)
        return nullptr;
    auto *drag = new QDrag(this);
    const QPixmap picture = viewport()->grab(visualRect(current));
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, 0));
    drag->setMimeData(mimeData);
    return drag;
}

void CCustomView::startDragging()
{
    m_dragButton->setDown(true);
    if (QDrag *drag = prepareDrag())
        drag->exec(Qt::CopyAction);
    m_dragButton->setDown(false);
    m_contexViewOptionFrame->slotSetDragEnabled(false);
}

namespace {

// What starts an operator's action on the view.
bool startsAnAction(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::ContextMenu:
    case QEvent::ToolTip:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

void CCustomView::holdArrangement(bool held)
{
    if (held == m_arrangementHeld)
        return;
    m_arrangementHeld = held;
    // Enabled again, the view and its children are painted anew.
    setUpdatesEnabled(!held);
}

bool CCustomView::eventFilter(QObject *object, QEvent *event)
{
    // Taken here, before the view or the charm sees it.
    if (m_arrangementHeld && (object == this || object == viewport()) && startsAnAction(event)) {
        event->accept();
        return true;
    }
    QTreeView::eventFilter(object, event);
    // The charm scrolls alongside; otherwise the view swallows no event.
    m_flickCharm->eventFilterHandler(object, event);
    return false;
}

int CCustomView::slotSortTable(int columnIndex, Qt::SortOrder order)
{
    int result;
    if (m_proxyModel) {
        m_sortColumn = columnIndex;
        m_proxyModel->sort(columnIndex, order);
        result = getCurrentRowCount();
    } else {
        sortByColumn(columnIndex, order);
        result = rootIndex().row();
    }
    hideOptionButton();
    return result;
}

int CCustomView::sortTableAlone(int columnIndex, Qt::SortOrder order)
{
    if (!m_proxyModel)
        return slotSortTable(columnIndex, order);
    m_sortColumn = columnIndex;
    m_proxyModel->sortAlone(columnIndex, order);
    hideOptionButton();
    return getCurrentRowCount();
}

int CCustomView::sortTableBy(const QVector<CCustomFilterProxyModel::SortKey> &keys)
{
    if (keys.isEmpty())
        return getCurrentRowCount();
    if (!m_proxyModel) {
        for (auto key = keys.crbegin(); key != keys.crend(); ++key)
            slotSortTable(key->column, key->order);
        return rootIndex().row();
    }
    m_sortColumn = keys.first().column;
    m_proxyModel->sortBy(keys);
    hideOptionButton();
    return getCurrentRowCount();
}

int CCustomView::slotFilterTable(int columnIndex, const QString &pattern, Qt::SortOrder order,
                                 PatternSyntax patternSyntex, int role, Qt::CaseSensitivity sensitivity)
{
    int result = -1;
    if (m_proxyModel) {
        m_filterColumn = columnIndex;
        // Column -1 clears the filter.
        m_proxyModel->arrange(columnIndex,
                              filterExpression(columnIndex == -1 ? QString() : pattern, patternSyntex, sensitivity),
                              role, m_sortColumn, order);
        if (!m_expansionHeld)
            expandRows();
        result = getCurrentRowCount();
    }
    hideOptionButton();
    return result;
}

int CCustomView::filterModel(int columnIndex, const QRegularExpression &filterExp)
{
    if (!m_proxyModel)
        return -1;
    if (columnIndex == -1)
        m_proxyModel->setRowFilter(-1, QRegularExpression(QString(), QRegularExpression::CaseInsensitiveOption));
    else
        m_proxyModel->setRowFilter(columnIndex, filterExp, m_proxyModel->rowFilterRole());
    const int rows = getCurrentRowCount();
    if (rows < 1)
        hideOptionButton();
    return rows;
}

int CCustomView::slotGetRowCount()
{
    return getCurrentRowCount();
}

void CCustomView::itemClicked(const QModelIndex &index)
{
    // Only top-level rows, and only clicks outside the first column (where
    // a check box may sit).
    if (!index.isValid() || index.parent().isValid() || index.column() == 0)
        return;
    // The row's expansion is kept on its first cell: each click toggles it.
    const QModelIndex first = index.siblingAtColumn(0);
    const bool expand = !isExpanded(first);
    setExpanded(first, expand);
    if (!expand)
        return;
    const int children = model()->rowCount(first);
    if (children > 0)
        scrollTo(model()->index(children - 1, 0, first), QAbstractItemView::EnsureVisible);
}

void CCustomView::slotContextMenuButtonPressed()
{
    m_contexViewOptionFrame->slotSetDragEnabled(false);
    emit signalShowContextMenu(QCursor::pos(), getSourceIndex(currentIndex()));
}

void CCustomView::slotPlayItem()
{
    emit signalPlayItem();
}

void CCustomView::slotSelectPattern()
{
    emit signalTestPattern();
}

void CCustomView::slotClicked(const QModelIndex &modelIndex)
{
    emit signalClicked(getSourceIndex(modelIndex));
}

void CCustomView::mousePressEvent(QMouseEvent *event)
{
    hideOptionButton();
    QTreeView::mousePressEvent(event);
}

void CCustomView::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeView::mouseReleaseEvent(event);
    const QModelIndex current = currentIndex();
    if (current.row() >= 0) {
        changeOptionButtonFrame(current);
        emit signalRowClicked(current.row());
    } else {
        hideOptionButton();
    }
}

void CCustomView::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(viewport());
        if (m_currentIndexToPlay.isValid()) {
            const QRect played = visualRect(m_currentIndexToPlay);
            m_playedAreaBottom = played.y() + played.height();
            painter.fillRect(QRect(0, 0, width(), m_playedAreaBottom), QColor(Qt::lightGray));
        }
        if (!model() || model()->rowCount(rootIndex()) == 0) {
            QRect bounds = viewport()->visibleRegion().boundingRect();
            if (bounds.isEmpty())
                bounds = viewport()->rect();
            painter.setPen(Qt::black);
            painter.setFont(QApplication::font());
            const QString text = shownEmptyText();
            const int textWidth = m_listReadFailed ? painter.fontMetrics().horizontalAdvance(text)
                                                   : m_emptyTableTextWidth;
            painter.drawText(QPoint(bounds.width() / 2 - textWidth / 2, bounds.height() / 2), text);
        }
    }
    QTreeView::paintEvent(event);
}

void CCustomView::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    changeOptionButtonFrame(currentIndex());
}

void CCustomView::dragEnterEvent(QDragEnterEvent *event)
{
    setDragActive(true);
    hideOptionButton();
    QTreeView::dragEnterEvent(event);
}

void CCustomView::dragLeaveEvent(QDragLeaveEvent *event)
{
    setDragActive(false);
    QTreeView::dragLeaveEvent(event);
}

void CCustomView::dropEvent(QDropEvent *event)
{
    setDragActive(false);
    QTreeView::dropEvent(event);
}

void CCustomView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    QTreeView::scrollTo(index, hint);
    if (verticalScrollMode() != ScrollPerPixel || (hint != EnsureVisible && hint != PositionAtBottom)
        || !index.isValid())
        return;
    const QRect row = visualRect(index);
    const QRect area = viewport()->rect();
    // A row taller than the viewport shows its top, as the tree view leaves it.
    if (row.isEmpty() || row.height() > area.height() || row.bottom() <= area.bottom())
        return;
    if (hint == EnsureVisible && row.top() < area.top())
        return;
    verticalScrollBar()->setValue(verticalScrollBar()->value() + row.bottom() - area.bottom());
}

void CCustomView::scrollContentsBy(int dx, int dy)
{
    // QTreeView repaints the whole viewport for a step of more pixels than
    // it guesses rows on screen (about twenty), which every step of a fast
    // flick is. A vertical step shorter than the viewport moves the pixels
    // already drawn and paints only the strip it exposes, as QListView does
    // for every step: the same picture, a fraction of the rows drawn.
    if (dx == 0 && dy != 0 && verticalScrollMode() == ScrollPerPixel && qAbs(dy) < viewport()->height()) {
        QTreeView::scrollContentsBy(0, 0); // what else a scroll ends (a delayed scroll to the current row)
        scrollDirtyRegion(0, dy);
        viewport()->scroll(0, dy);
    } else {
        QTreeView::scrollContentsBy(dx, dy);
    }
    // The frame follows the current row: moved where it is shown (hiding
    // and showing it again at every step of a flick would repaint the rows
    // under it twice), hidden where the row has no place.
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !visualRect(current).isValid())
        hideOptionButton();
    changeOptionButtonFrame(current);
}

void CCustomView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    hideOptionButton();
    QTreeView::currentChanged(current, previous);
}

CCustomView::LayoutPass::LayoutPass(CCustomView *view)
    : m_view(view)
{
    ++m_view->m_layoutPasses;
}

CCustomView::LayoutPass::~LayoutPass()
{
    if (--m_view->m_layoutPasses == 0)
        m_view->m_layoutOption.reset();
}

void CCustomView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    // The tree view would measure every changed row again and, for a single
    // row, find where to repaint it by adding up the heights of every row
    // above it: ten thousand boxes ticked one by one cost some fifty
    // million heights.
    // A persistent editor on a single cell still takes the new state.
    if (!ICheckStatesModel::onlyCheckState(roles) || !topLeft.isValid()
        || (topLeft == bottomRight && isPersistentEditorOpen(topLeft))) {
        QTreeView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    // Over a range, the item view would also look for the place of every
    // row of it to repaint, each by adding up the heights of the rows above
    // it: select all on ten thousand rows cost some fifty million heights.
    // The one editor a view of ours opens is on its current cell: it takes
    // the new state when the range holds it; the rows shown are painted
    // again.
    const QModelIndex current = currentIndex();
    if (topLeft != bottomRight && current.isValid() && current.parent() == topLeft.parent()
        && current.row() >= topLeft.row() && current.row() <= bottomRight.row()
        && current.column() >= topLeft.column() && current.column() <= bottomRight.column())
        QAbstractItemView::dataChanged(current, current, roles);
    viewport()->update();
}

void CCustomView::doItemsLayout()
{
    const LayoutPass pass(this);
    QTreeView::doItemsLayout();
}

void CCustomView::updateGeometries()
{
    // The update of the due geometries asks again from within: done then.
    if (m_geometriesTurn && !m_updatingDueGeometries && !isVisible() && window()->isVisible()) {
        if (!m_geometriesTurn->isActive())
            m_geometriesTurn->start();
        return;
    }
    if (m_geometriesTurn)
        m_geometriesTurn->stop();
    const LayoutPass pass(this);
    QTreeView::updateGeometries();
}

void CCustomView::updateDueGeometries()
{
    m_updatingDueGeometries = true;
    {
        const LayoutPass pass(this);
        QTreeView::updateGeometries();
    }
    m_updatingDueGeometries = false;
    // The rows measured may show or hide the scroll bar, which the scroll
    // area does from the event loop; a hidden list hears its narrower or
    // wider rows only at its show, and would measure them again then. It
    // takes them now, and lays its rows out again at that width, once.
    if (m_followingScrollBar) {
        m_followingScrollBar = false;
        return;
    }
    QTimer::singleShot(0, this, [this] {
        if (isVisible() || !viewport()->testAttribute(Qt::WA_PendingResizeEvent))
            return;
        CHiddenTabPages::sendPendingResizes(this);
        m_followingScrollBar = true;
        doItemsLayout();
    });
}

void CCustomView::showEvent(QShowEvent *event)
{
    m_followingScrollBar = false;
    if (m_geometriesTurn->isActive()) {
        m_geometriesTurn->stop();
        updateDueGeometries();
    }
    QTreeView::showEvent(event);
}

void CCustomView::initViewItemOption(QStyleOptionViewItem *option) const
{
    if (m_layoutPasses == 0) {
        QTreeView::initViewItemOption(option);
        return;
    }
    if (!m_layoutOption) {
        m_layoutOption.emplace();
        QTreeView::initViewItemOption(&*m_layoutOption);
    }
    *option = *m_layoutOption;
}

void CCustomView::drawBranches(QPainter *, const QRect &, const QModelIndex &) const
{
    // No branch marks.
}
