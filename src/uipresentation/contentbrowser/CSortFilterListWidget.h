#pragma once

#include <QFrame>
#include <QPair>
#include <QString>
#include <QVector>

class CContextMenu;
class CCustomComboBox;
class CCustomContextMenu;
class CCustomContextMenuAction;
class CCustomView;
class QLabel;
class QLineEdit;
class QPushButton;

// The controls the content lists share: the sort combo (item data = model
// column) with its order button, the filter combo with the line edit of a
// title filter and the combos of the other filters (all hidden until their
// filter is chosen), the "Sort by" and "Filter by" labels (the "Filter by"
// label is disabled, drawn as a highlighted box, while a filter is applied),
// the row context menu and an optional select-all button. The lists place
// them in their own layouts and connect them to their own slots.
class CSortFilterListWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CSortFilterListWidget(QWidget *parent = nullptr);

    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    // The model column of the current sort entry.
    int getSortId() const;
    CCustomView *view() const { return m_view; }
    CContextMenu *contextMenu() const;

protected:
    using Entry = QPair<QString, QVariant>;
    void fillSortCombo(const QVector<Entry> &entries, int currentIndex);
    void fillFilterCombo(const QVector<Entry> &entries);
    // A hidden filter combo of width 150.
    CCustomComboBox *makeFilterValueCombo(const QString &objectName, const QVector<Entry> &entries);
    CCustomContextMenuAction *addMenuEntry(const QString &text, const QString &objectName);
    // Flips the order and the button's arrow.
    void toggleSortOrder();
    // Shows the filter combo's "Filter by" label as applied (disabled) or not.
    void setFilterApplied(bool applied);
    // The filter entry's column (-1 for none).
    int filterColumn() const;
    void createSelectAllButton();

    CCustomComboBox *m_sortCombo = nullptr;
    CCustomComboBox *m_filterCombo = nullptr;
    QLineEdit *m_filterEdit = nullptr;
    QWidget *m_combosWidget = nullptr;
    CCustomView *m_view = nullptr;
    CCustomContextMenu *m_contextMenu = nullptr;
    QLabel *m_sortByLabel = nullptr;
    QLabel *m_filterByLabel = nullptr;
    QPushButton *m_sortingOrderButton = nullptr;
    QPushButton *m_selectAllButton = nullptr;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
