#pragma once

#include "CCustomFilterProxyModel.h"
#include "PatternSyntax.h"

#include <QPersistentModelIndex>
#include <QStyleOptionViewItem>
#include <QTreeView>

#include <optional>

class CPopupOptionFrame;
class QTimer;
class FlickCharm;
class QDrag;
class QPushButton;

// The list view of the console's pages, made for a touch screen: a tree
// without header, indentation or branch marks, one current row, kinetic
// scrolling, and a floating frame of buttons ("Open in player", a drag
// handle, a context-menu button, "Select") over the right end of the
// current row. Sorting and filtering go through a CCustomFilterProxyModel
// when setModel() asks for one, so a group stays visible while one of its
// items matches. The view draws a centred text while the list is empty and
// can shade the rows down to the row being played.
//
// Rows are dragged only through the frame's drag button: a press and move
// on a row flicks the list.
class CCustomView : public QTreeView
{
    Q_OBJECT
    Q_PROPERTY(bool dragActive READ dragActive WRITE setDragActive)
public:
    enum ViewType : int { ListView = 0, PlaylistView = 1 };
    Q_ENUM(ViewType)

    explicit CCustomView(bool showDragButton = false, QWidget *parent = nullptr, bool contextMenuEnabled = true);

    // Shows the model, behind a new filter proxy when useProxy is true (its
    // dynamic sorting and filtering as dynamicSort says).
    void setModel(QAbstractItemModel *model, bool dynamicSort, bool useProxy);
    using QTreeView::setModel;

    QModelIndex getSelectedIndex() const;
    QModelIndex getSourceIndex(const QModelIndex &index) const;
    QModelIndex getItemIndexAt(const QPoint &point) const;
    // Top-level rows shown through the proxy; -1 without a proxy.
    int getCurrentRowCount() const;
    CCustomFilterProxyModel *proxyModel() const { return m_proxyModel; }
    // While held, a filter sorts and filters the rows but leaves their
    // expansion (every row laid out) to the caller's own expandRows().
    void holdExpansion(bool held) { m_expansionHeld = held; }
    // While held, through a re-arrangement of the rows that takes several
    // turns of the event loop, the view paints nothing and takes no new
    // press, key, wheel or drop: it shows the rows as they were, and no
    // tap lands on a row that only the next paint would show. Released,
    // it paints the rows as they now are.
    void holdArrangement(bool held);
    bool arrangementHeld() const { return m_arrangementHeld; }
    // Lays the rows out now if a layout is due (a view lays them out at
    // the next turn of the event loop).
    void layOutRows() { executeDelayedItemsLayout(); }

    // Ticks (check state) every shown top-level cell of the column that has
    // item flags, with the first-column children under it. A model that
    // sets check states in bulk (ICheckStatesModel) is given them all at
    // once.
    void selectAllSortAndFilterItems(int column);
    // Gives the children of the source index's cell in the column that
    // cell's check state. An index of another model is ignored.
    void selectChildrenSortAndFilterItems(const QModelIndex &sourceIndex, int column);

    // Expands every row that has rows under it (QTreeView::expandAll() also
    // marks every other row).
    void expandRows();
    void disableExpandCollapse();
    void enableExpandCollapse();
    // Built-in item dragging stays off; the argument decides whether the
    // option frame's drag button may start a drag (allowed until the first
    // setDrag(false)).
    void setDrag(bool enabled);
    bool isDragAllowed() const { return m_dragAllowed; }
    void setDrop(bool enabled);
    void setViewType(ViewType type) { m_viewType = type; }
    ViewType viewType() const { return m_viewType; }
    void setCurrentIndexToPlay(const QModelIndex &index);
    QModelIndex currentIndexToPlay() const { return m_currentIndexToPlay; }
    void showOpenInPlayerButton(bool show);
    void showSelectTestPatternButton(bool show);
    void setEmptyTableText(const QString &text);
    QString emptyTableText() const { return m_emptyTableText; }
    // After a failed read of the list the view says so in place of its empty
    // text (its rows, if any, stay); a successful answer clears it.
    void setListReadFailed(bool failed);
    bool listReadFailed() const { return m_listReadFailed; }
    // The text an empty view shows now.
    QString shownEmptyText() const;
    // Follows a list model's answers: its failed signal marks the read as
    // failed, its refreshed signal (a successful answer) clears the mark.
    template <typename Model, typename FailedSignal, typename RefreshedSignal>
    void followListReads(Model *model, FailedSignal failed, RefreshedSignal refreshed)
    {
        connect(model, failed, this, [this] { setListReadFailed(true); });
        connect(model, refreshed, this, [this] { setListReadFailed(false); });
    }
    void hideOptionButton();
    // How much of the viewport's right end, from the option frame's left
    // edge, the frame stands over at a row (0 when it shows no button): the
    // row delegates keep every row's text left of it.
    int rowButtonsWidth() const;
    // Places the option frame at the index's row, or hides it for an
    // invalid index, a group header or a category row.
    void changeOptionButtonFrame(const QModelIndex &index);
    CPopupOptionFrame *optionFrame() const { return m_contexViewOptionFrame; }
    FlickCharm *flickCharm() const { return m_flickCharm; }

    bool dragActive() const { return m_dragActive; }
    void setDragActive(bool active);

    // The drag of the current row, ready to run: the row's picture grabbed
    // from the viewport, hot spot at the top centre, the model's mime data.
    // Null without a current row or mime data. The drag is owned by the view.
    QDrag *prepareDrag();
    // Drags the current row (the option frame calls it once armed).
    virtual void startDragging();

    bool eventFilter(QObject *object, QEvent *event) override;

    // As the tree view scrolls, except that a row brought in from below
    // ends on the viewport's last pixel line: the tree view, scrolling by
    // pixels, stops one pixel short and leaves the row's bottom line (its
    // divider) under the list's frame.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    // A change of the check state alone (a check box ticked or cleared)
    // changes no row's height or children: the rows shown are painted
    // again, no row is measured or looked for. Any other change goes to
    // the tree view, which measures the changed rows again.
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;

signals:
    void signalRowClicked(int rowNo);
    void signalShowContextMenu(QPoint pos, QModelIndex selectedIndex);
    void signalPlayItem();
    void signalTestPattern();
    void signalClicked(QModelIndex index);

public slots:
    int slotSortTable(int columnIndex, Qt::SortOrder order = Qt::AscendingOrder);
    // As slotSortTable(), by the column alone (CCustomFilterProxyModel::sortAlone).
    int sortTableAlone(int columnIndex, Qt::SortOrder order);
    // Sorts by the columns in one pass (CCustomFilterProxyModel::sortBy).
    int sortTableBy(const QVector<CCustomFilterProxyModel::SortKey> &keys);
    // Filters the column (-1: no filter) with the pattern read as syntax
    // says, on the role, found anywhere in the text; re-sorts by the last
    // sort column and expands every row (unless the expansion is held).
    // Returns the rows shown.
    int slotFilterTable(int columnIndex, const QString &pattern, Qt::SortOrder order = Qt::AscendingOrder,
                        PatternSyntax patternSyntex = PatternSyntax::RegExp, int role = Qt::DisplayRole,
                        Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);
    int filterModel(int columnIndex, const QRegularExpression &filterExp);
    int slotGetRowCount();
    void itemClicked(const QModelIndex &index);
    void slotContextMenuButtonPressed();
    void slotPlayItem();
    void slotSelectPattern();
    void slotClicked(const QModelIndex &modelIndex);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    // A layout of the rows asks for the view's item option once per row
    // (ten thousand rows: ten thousand fills of its palette, font and
    // locale from the widget). Within one layout nothing it is filled from
    // changes: it is filled once and copied to every row.
    void doItemsLayout() override;
    // A list on a hidden page of a shown window (a tab not chosen) measures
    // its rows for its scroll bar from the event loop, in a turn of its
    // own, not within the turn that built, polished or sorted it: a page
    // with a long list on a hidden tab shows sooner. That turn comes from a
    // timer, after the timers and input already due. Shown before it
    // comes, the list measures at its show.
    void updateGeometries() override;
    void showEvent(QShowEvent *event) override;
    void initViewItemOption(QStyleOptionViewItem *option) const override;

    QString m_emptyTableText;
    int m_emptyTableTextWidth = 0;
    bool m_listReadFailed = false;
    int m_sortColumn = 0;
    int m_filterColumn = 0;
    FlickCharm *m_flickCharm = nullptr;
    ViewType m_viewType = ListView;
    QPushButton *m_dragButton = nullptr;
    QPushButton *m_selectInPlayerButton = nullptr;
    QPushButton *m_selectTestPatternButton = nullptr;
    QPushButton *m_contextMenuButton = nullptr;
    CPopupOptionFrame *m_contexViewOptionFrame = nullptr;
    CCustomFilterProxyModel *m_proxyModel = nullptr;
    QPersistentModelIndex m_currentIndexToPlay;
    int m_playedAreaBottom = 0;
    bool m_dragActive = false;
    bool m_dragAllowed = true;
    bool m_expansionHeld = false;
    bool m_arrangementHeld = false;

private:
    // Marks a layout of the rows (nested ones count once); the option
    // filled first within it is dropped at its end.
    class LayoutPass
    {
    public:
        explicit LayoutPass(CCustomView *view);
        ~LayoutPass();
        LayoutPass(const LayoutPass &) = delete;
        LayoutPass &operator=(const LayoutPass &) = delete;

    private:
        CCustomView *m_view;
    };

    // The geometries put off while hidden, if still due.
    void updateDueGeometries();
    // A button of the option frame came or went.
    void rowButtonsChanged();

    int m_layoutPasses = 0;
    mutable std::optional<QStyleOptionViewItem> m_layoutOption;
    QTimer *m_geometriesTurn = nullptr;
    bool m_updatingDueGeometries = false;
    // A hidden list lays its rows out again at the width its scroll bar
    // left it (updateDueGeometries()); the measure that follows does not.
    bool m_followingScrollBar = false;
};
