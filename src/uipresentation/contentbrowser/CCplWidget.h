#pragma once

#include "CCplInfo.h"
#include "CCustomCplItemModel.h"
#include "CDeleteItem.h"
#include "TContentListWidget.h"

#include <QTimer>

class CRowFontPreparer;

// The list of the server's compositions over the shared CPL model: sorting
// (by kind the rows are grouped), the filters by kind and format besides
// the shared ones, a context menu per row and the checks before a
// composition is opened in the player. The variants create the view, lay
// the controls out and hide or disable menu entries.
class CCplWidget : public TContentListWidget<CCustomCplItemModel>
{
    Q_OBJECT
public:
    explicit CCplWidget(QWidget *parent = nullptr);

    virtual void showSelectAll(bool show) { Q_UNUSED(show) }
    virtual void restoreSelectAllState(bool state) { Q_UNUSED(state) }
    virtual bool getSelectAllState() const { return false; }

    void refreshModel(ListRead why = ListRead::ToShow) override;
    CCustomCplItemModel *getCplModel() const { return m_model; }
    bool getInfo(QString id, CCplInfo &out) const;
    void setDrag(bool enabled);
    void enabledContextMenu(bool enabled);
    // Asks the delete conflicts of the checked compositions the filter
    // shows, or of ids taken before a question; how many ids are sent.
    int getCplDeleteErrors() { return getCplDeleteErrors(checkedVisibleIds()); }
    int getCplDeleteErrors(const QStringList &ids);
    void getCurrentCplInfo(CCplInfo &info) const;

    // A shown list of at least this many compositions works out the rows
    // of a switch between grouped and flat rows in a turn of the event loop
    // of their own, then takes them, sorts, filters and lays them out in
    // steps, one a turn, its view held meanwhile (showing the rows as they
    // were); a shorter list switches at once.
    static constexpr int SlicedSwitchFrom = 1000;
    void setSlicedSwitchFrom(int compositions) { m_slicedSwitchFrom = compositions; }
    // Whether a sort waits for the rows of such a switch or is still
    // taking its steps.
    bool sortWaitsForRows() const { return m_rowsWait.isActive() || !m_switchSteps.isEmpty(); }

    // The entry of the object name; with cancelCheck "Cancel check" (it
    // shares its object name with "Start check").
    CCustomContextMenuAction *menuEntry(const QString &objectName, bool cancelCheck = false) const;

signals:
    void signalAddCplInPlaylist(CCplInfo info);
    void signalCplErrorDetails(DeleteItemList errors, QString deleteOperationFor);

public slots:
    void slotSortItems() override;
    void slotModelRefreshed();
    void slotUpdateClipFormatsCombo(QStringList formats);
    void slotFilterByKind();
    void slotFilterByFormat();
    void slotSelectOnPlayer();
    void slotShowProperties();
    void slotDeleteItem();
    void slotDeleteClipKeys();
    void slotStartCheckClip();
    void slotCancelCheckClip();
    void slotAddInShowEditor();
    void slotShowClipsTableContextMenu(QPoint pos, QModelIndex index);
    void slotGetCplDeleteErrors(int status, ContentDelErrorMap map);
    void slotSetCplCheckProgressIndicator(QModelIndex) { }
    // The variant's read-write rules of the menu entries; run at
    // construction and again when the user's rights change.
    virtual void slotApplyRights() { }

protected:
    void createView(bool showDragButton);
    // While hidden: waits for the prepared rows, then sorts, groups and
    // filters them, has the proxy sort each group's rows, one group a
    // turn, and last expands them and restores the select-all state.
    int sortHiddenStep(int step) override;

    CCustomComboBox *m_clipKindCombo = nullptr;
    CCustomComboBox *m_clipFormatCombo = nullptr;
    CCustomContextMenuAction *m_deleteKeysAction = nullptr;
    CCustomContextMenuAction *m_startCheckAction = nullptr;
    CCustomContextMenuAction *m_cancelCheckAction = nullptr;
    // After a hidden sort, the fonts of the rows' titles (CRowFontPreparer).
    CRowFontPreparer *m_fontPreparer = nullptr;

private:
    enum HiddenSortStep { RowsStep = 0, ArrangeStep = 1, FilterStep = 2, FirstGroupStep = 3 };
    // The steps of a shown list's switch between grouped and flat rows.
    enum SwitchStep {
        GroupStep,
        UngroupStep,
        SortAndGroupStep,
        SortStep,
        FilterRowsStep,
        ExpandStep,
        LayOutStep,
        FinishStep
    };
    // True when the sort must wait for rows worked out in a turn of their
    // own (they are due then); slotSortItems runs again once they are.
    bool waitsForRows();
    // The re-sort's fast way out: the rows, their sort and filter are as
    // settled for these controls; notes the mode and the order button.
    bool settledAs(bool selectAll, const QString &key);
    // Sorts and groups the rows by the sort entry and applies the filter;
    // a grouped list's filter expands the rows unless the view holds it.
    void arrangeRows();
    // The part before the filter: sorted, grouped or flat.
    void sortAndGroupRows();
    // The order button, the select-all state and the settled controls.
    void finishSort(bool selectAll, const QString &key);
    // Whether this re-sort switches a long shown list between grouped and
    // flat rows, or follows a switch stopped halfway: then it takes the
    // steps below.
    bool switchesInSteps() const;
    void startSwitch(bool selectAll, const QString &key);
    // Runs the next step of the switch; the last one releases the view.
    void runSwitchStep();
    // Drops the steps left (a new re-sort starts over); the view stays held
    // until the re-sort that follows is done.
    void stopSwitch();
    void setUI();
    void setActions();
    void createContextMenu();

    // The select-all state when the re-sort while hidden began.
    bool m_hiddenSelectAll = false;
    int m_slicedSwitchFrom = SlicedSwitchFrom;
    // Looks while rows are built for a waiting sort.
    QTimer m_rowsWait;
    // The switch's steps left, the next first, each run from its own turn
    // of the event loop; the select-all state and controls it began with.
    QVector<SwitchStep> m_switchSteps;
    QTimer m_switchTurn;
    bool m_switchTurnWaited = false;
    bool m_switchSelectAll = false;
    QString m_switchKey;
};
