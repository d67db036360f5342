#pragma once

#include <QFrame>
#include <QHash>
#include <QMetaObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

class CContextMenu;
class CCustomComboBox;
class CCustomContextMenu;
class CCustomContextMenuAction;
class CCustomView;
class QAbstractItemModel;
class QLabel;
class QLineEdit;
class QPushButton;

// The controls the content lists share: the sort combo (item data = model
// column) with its order button, the filter combo with the line edit of a
// title filter and the combos of the other filters (all hidden until their
// filter is chosen), the "Sort by" and "Filter by" labels (the "Filter by"
// label is disabled, drawn as a highlighted box, while a filter is applied),
// the row context menu and an optional select-all button. The lists lay
// them out in one of three arrangements and connect them to their own slots.
// A menu entry is enabled only while both the page and the user's rights
// allow it.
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

    // The arrangements of the controls under the list: a grid of two rows
    // side by side (content browser, with the select-all button), a form
    // with "Sort by" and "Filter by" rows (show editor, scheduler), or a
    // single row (clip selection).
    enum class ControlsLayout { Grid, Form, Row };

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
    // "Playable", "Not Playable", "Future valid" (an entry's index chooses
    // its pattern) and "Immersive", "Non Immersive"; both hidden, width 150,
    // named "m_validityCombo" so that the style sheet sizes them alike.
    CCustomComboBox *makeValidityCombo();
    CCustomComboBox *makeSoundCombo();
    // Whether the sound combo shows "Immersive".
    static bool immersiveChosen(const CCustomComboBox *soundCombo);
    // The main layout (the view above the controls panel) and the panel's
    // layout; filterInputs follow the filter combo in this order.
    void layOutControls(ControlsLayout layout, const QList<QWidget *> &filterInputs);

    // What the page asks of the entry, and what the rights allow.
    void setEntryWanted(CCustomContextMenuAction *entry, bool wanted);
    void setEntryAllowed(CCustomContextMenuAction *entry, bool allowed);
    bool entryAllowed(const CCustomContextMenuAction *entry) const;
    // Whether the user holds the read-write right of the group.
    static bool allowed(const char *group);

    // A list's re-sort (with its filter and expansion) may be left out when
    // the view was settled with the same key and neither its rows, their
    // order, data or filtering nor their expansion changed since: setting
    // the same again would only lay every row out anew.
    bool viewSettledAs(const QString &key) const;
    void setViewSettled(const QString &key);
    // The states of the sort and filter controls: the order, and each
    // combo's and the title filter's value and visibility.
    QString controlsKey() const;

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

private:
    struct EntryGate
    {
        bool wanted = true;
        bool allowed = true;
    };
    void applyGate(CCustomContextMenuAction *entry);
    void watchView();
    QHash<const CCustomContextMenuAction *, EntryGate> m_gates;
    QString m_settledKey;
    bool m_viewTouched = true;
    const QAbstractItemModel *m_watchedModel = nullptr;
    QList<QMetaObject::Connection> m_watches;
};
