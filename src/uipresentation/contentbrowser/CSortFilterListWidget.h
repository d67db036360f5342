#pragma once

#include "Enumerations.h"
#include "ListRead.h"
#include "PatternSyntax.h"

#include <QFrame>
#include <QHash>
#include <QMetaObject>
#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class CContextMenu;
class CCustomComboBox;
class CCustomContextMenu;
class CCustomContextMenuAction;
class CCustomView;
class CListReadFailureBar;
class QAbstractItemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

// The controls the content lists share: the sort combo (item data = model
// column) with its order button, the filter combo with the line edit of a
// title filter and the combos of the other filters (all hidden until their
// filter is chosen), the "Sort by" and "Filter by" labels (the "Filter by"
// label is disabled, drawn as a highlighted box, while a filter is applied),
// the row context menu and an optional select-all button. The lists lay
// them out in one of three arrangements and connect them to the slots.
// A menu entry is enabled only while both the page and the user's rights
// allow it; an entry that changes the item on the server (a delete, a
// check) also only while the list's last read succeeded. A failed read is
// told above the list (CListReadFailureBar), whose Retry reads it again.
//
// The filters work alike in every list: the filter combo's choice shows its
// input (the title edit or a value combo) and applies it; a list names its
// inputs, its columns, its patterns and its texts (translated in its own
// context). The sort is the list's own.
class CSortFilterListWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CSortFilterListWidget(QWidget *parent = nullptr);
    ~CSortFilterListWidget() override;

    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    // The model column of the current sort entry.
    int getSortId() const;
    CCustomView *view() const { return m_view; }
    CContextMenu *contextMenu() const;
    CCustomContextMenuAction *menuEntry(const QString &objectName) const;

    QModelIndex getCurrentIndex() const;
    // Asks the list's model for the server's list again (see ListRead).
    virtual void refreshModel(ListRead why = ListRead::ToShow) = 0;
    // Whether the list's last read succeeded (true before the first): its
    // rows are the server's and take changes.
    bool listRead() const { return m_listRead; }
    void enabledPlayButton(bool show);
    void setOpenInPlayerActionState(bool enabled);
    // Unchecks the select-all button of a list that has one.
    virtual void resetSelectAll() { }
    // A list on a page that shows one of its lists at a time (the content
    // browser's tabs) puts its re-sorts (with the filter and the expansion)
    // off while it is hidden and runs one when it is shown: the answers and
    // refreshes of a list nobody sees do not sort and lay out every row.
    void setSettlesWhenShown(bool settles) { m_settlesWhenShown = settles; }
    bool settlesWhenShown() const { return m_settlesWhenShown; }
    // A list that sorts while hidden runs the re-sort it puts off from the
    // event loop while it is still hidden, in the steps of
    // sortHiddenStep(), one per turn of the event loop: its show then finds
    // the rows sorted (and a grouped list's rows expanded) and only lays
    // out and paints what it shows. A re-sort asked for meanwhile starts
    // the steps over; a show before the last step sorts at once.
    void setSortsWhileHidden(bool sorts) { m_sortsWhileHidden = sorts; }
    // Whether a re-sort waits for the list to be shown.
    bool settlePending() const { return m_settlePending; }

    // The arrangements of the controls under the list: a grid of two rows
    // side by side (content browser, with the select-all button), a form
    // with "Sort by" and "Filter by" rows (show editor, scheduler), or a
    // single row (clip selection).
    enum class ControlsLayout { Grid, Form, Row };

signals:
    void signalSetCurrentWidget(int index);
    void signalViewRefreshed();
    void signalViewRefreshFailed();
    void signalItemSelectionChange();
    // The server refused the conflict question (already told to the operator).
    void signalDeleteErrorsFailed();
    // The selected item may be opened in the player: every check passed.
    void signalPlayItem();

public slots:
    virtual void slotSortItems() = 0;
    void slotToggleSortOrder();
    // The filter combo's choice: shows its input, hides the others and
    // applies it (the title edit takes the focus with its text selected);
    // "None" clears the filter.
    void slotFilterItems();
    virtual void slotFilterByNone();
    void slotFilterByTitle();
    void slotFilterByValidity();
    virtual void slotFilterByImmersiveSound();
    void slotPlayItem();

protected:
    using Entry = QPair<QString, QVariant>;
    // A filter input: the filter combo's text that shows it, and its filter.
    struct FilterInput
    {
        QString choice;
        QWidget *input;
        std::function<void()> apply;
    };
    // The filter combo's texts of the title, validity and sound entries
    // and the list's empty texts without and with a filter.
    struct FilterTexts
    {
        QString title;
        QString validity;
        QString sound;
        QString empty;
        QString filtered;
    };
    // The validity column and its pattern by the combo's entry.
    struct ValidityFilter
    {
        int column;
        QString (*pattern)(int entry);
    };
    // The sound column and its patterns for "Immersive" and the other entry.
    struct SoundFilter
    {
        int column;
        const char *immersive;
        const char *other;
    };
    // The list's filters, tried in this order: the title edit, the
    // validity combo, the extra inputs, the sound combo.
    void setUpFilters(const FilterTexts &texts, ValidityFilter validity, SoundFilter sound,
                      const QVector<FilterInput> &extra = {});
    // Whether a filter unchecks the select-all button (it does unless told).
    void setFilterUnchecksSelectAll(bool unchecks) { m_filterUnchecksSelectAll = unchecks; }
    // Connects the sort combo, the order button, the filter combo, the
    // title edit and the validity and sound combos (those the list has) to
    // the slots.
    void connectControls();
    // Filters the view and marks the "Filter by" label (column -1: none).
    void applyFilter(int column, const QString &pattern, PatternSyntax syntax);

    // The view's check-box column 0: hidden until the page's selection
    // mode, 50 wide.
    void addSelectionColumn();
    QModelIndex selectedIndex() const;
    // The id column's text of the selected row (empty: none selected).
    QString selectedRowId(int idColumn) const;
    // Ids (in idColumn) of the rows whose check box (column 0) is checked,
    // group rows walked into and empty ids left out.
    static QStringList checkedRowIds(const QAbstractItemModel *model, int idColumn);
    // Whether checkedRowIds() would name any: stops at the first.
    static bool anyCheckedRowId(const QAbstractItemModel *model, int idColumn);
    // The question before a single delete; true for the yes button. The
    // texts come translated in the list's context.
    bool deleteConfirmed(const QString &title, const QString &text, const QString &yes, const QString &no);
    // A delete-conflict answer: true for 0; otherwise tells the operator
    // and emits signalDeleteErrorsFailed.
    bool deleteErrorsAnswered(int status);

    // "Open in player": the refusals that name the list's kind of item
    // (translated in its context), and whether a player state past the
    // known ones (13) is told. The title, the buttons and the texts of the
    // player's state and of a corrupted item are the same for every list.
    struct OpenInPlayerTexts
    {
        QString scheduledMode;
        QString slaveMode;
        QString contentState;
        bool tellsUnknownPlayerStates = true;
    };
    // The checks before the item of the id (in the content and integrity
    // state given) is opened in the player: the player's mode and state,
    // the item's state and, for a corrupted one, the operator's consent.
    // Emits signalPlayItem when they pass.
    void openInPlayer(const OpenInPlayerTexts &texts, const QString &id, ContentState contentState,
                      bool corrupted);

    // The row-menu entries the content lists share: the base keeps them
    // (m_propertiesAction, m_deleteAction, m_openInPlayerAction,
    // m_addToPlaylistAction) under their object names.
    enum class CommonEntry { Properties, Delete, OpenInPlayer, AddToPlaylist };
    // A row-menu entry: its text (translated in the list's context), what
    // choosing it does and where it is kept: a common entry, or the
    // object name after "contextMenuAction" and the list's own member.
    struct MenuEntry
    {
        MenuEntry(const QString &text, std::function<void()> chosen, CommonEntry common);
        MenuEntry(const QString &text, std::function<void()> chosen, const char *name,
                  CCustomContextMenuAction **member);
        QString text;
        std::function<void()> chosen;
        CommonEntry common = CommonEntry::Properties;
        const char *name = nullptr;
        CCustomContextMenuAction **member = nullptr;
    };
    // Adds the entries to the row menu in this order.
    void addMenuEntries(const QVector<MenuEntry> &entries);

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
    // The entry changes the item on the server: not while the list's last
    // read failed.
    void setEntryChangesServer(CCustomContextMenuAction *entry);
    // The result code of a read of the list (0: read whole).
    void takeReadResult(int resultCode);
    // After the property page was filled from a row: tells it when the
    // list's last read failed, with the list's Retry.
    void tellReadOnPropertyPage();
    bool entryAllowed(const CCustomContextMenuAction *entry) const;
    // Whether the user holds the read-write right of the group.
    static bool allowed(const char *group);

    // True when the list settles when shown and is not visible: the re-sort
    // asked for now is noted for the next show, and the caller leaves it.
    bool settleWhenShown();
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    // The put-off re-sort of a list that sorts while hidden: runs its next
    // step and queues the one after.
    void sortWhileHidden();
    // What sortHiddenStep() returns besides the next step: the view is
    // settled, or the re-sort is left to the show.
    static constexpr int HiddenSortDone = -1;
    static constexpr int HiddenSortLeftToShow = -2;
    // One step of the re-sort while hidden (0 first), run in a turn of the
    // event loop of its own; returns the step to run next (the same one to
    // wait a turn), HiddenSortDone or HiddenSortLeftToShow. The list's
    // re-sort in one step unless the list says otherwise.
    virtual int sortHiddenStep(int step);

    // A list's re-sort (with its filter and expansion) may be left out when
    // the view was settled with the same key and neither its rows, their
    // order, data or filtering nor their expansion changed since: setting
    // the same again would only lay every row out anew.
    bool viewSettledAs(const QString &key) const;
    void setViewSettled(const QString &key);
    // The states of the sort and filter controls: the order, and each
    // combo's and the title filter's visibility and value (a hidden filter
    // input's value left out).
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
    CCustomComboBox *m_validityCombo = nullptr;
    CCustomComboBox *m_immersiveCombo = nullptr;
    CCustomContextMenuAction *m_propertiesAction = nullptr;
    CCustomContextMenuAction *m_deleteAction = nullptr;
    CCustomContextMenuAction *m_openInPlayerAction = nullptr;
    CCustomContextMenuAction *m_addToPlaylistAction = nullptr;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;

private:
    struct EntryGate
    {
        bool wanted = true;
        bool allowed = true;
        bool changesServer = false;
    };
    void applyGate(CCustomContextMenuAction *entry);
    void watchView();
    QHash<const CCustomContextMenuAction *, EntryGate> m_gates;
    CListReadFailureBar *m_readFailureBar = nullptr;
    // The result code of the list's last read.
    int m_readResult = 0;
    bool m_listRead = true;
    QString m_settledKey;
    bool m_viewTouched = true;
    const QAbstractItemModel *m_watchedModel = nullptr;
    QList<QMetaObject::Connection> m_watches;
    QVector<FilterInput> m_filterInputs;
    FilterTexts m_filterTexts;
    ValidityFilter m_validityFilter{-1, nullptr};
    SoundFilter m_soundFilter{-1, "", ""};
    bool m_filterUnchecksSelectAll = true;
    bool m_settlesWhenShown = false;
    bool m_settlePending = false;
    bool m_sortsWhileHidden = false;
    bool m_sortingHidden = false;
    bool m_hiddenSortQueued = false;
    // The last re-sort ran while hidden, not since shown.
    bool m_sortedHidden = false;
    int m_hiddenSortStep = 0;
};
