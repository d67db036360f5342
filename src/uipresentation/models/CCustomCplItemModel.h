#pragma once

#include "CCellRoleEdits.h"
#include "CCplInformation.h"
#include "CCplRowTable.h"
#include "ICheckStatesModel.h"
#include "CDeleteItem.h"
#include "CDeleteRun.h"
#include "ICplMediatorInterface.h"
#include "ICplObserverInterface.h"
#include "TContentListRoad.h"
#include "TObserverRegistration.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QTimer>
#include <QStringList>
#include <QVector>

#include <memory>

class CCplInfo;
class CCueInformation;

// The shared model of the server's compositions:
// the held list of the last successful answer, its distinct clip formats,
// and rows over it flat or grouped by content kind, 13 columns: 0 check
// box, 1 kind colour, 2 validity icon, 3 the cell the row delegate paints
// (TitleRole, IdRole), 4 id, 5 title, 6 validity, 7 kind, 8 format, 9
// ingest date, 10 duration in ms (both quint64, sorted numerically), 11 size
// in GB, 12 immersive sound "1"/"0". The cells are answered from the
// records the rows were built from (CCplRowTable); a row keeps only its
// check state, the composition's validity when the rows were built, and
// whatever roles a view set on its cells.
//
// Grouped, a header row per non-empty group, in the order Trailer, Teaser,
// Advertisement, PSA, Policy, Transitional, Rating, Feature, Short, Test,
// Break (kinds compared without case), then "Other" (translated) for every
// kind that matches none of them, so that every composition shows; a
// header's check box is column 0, its title column 3. A list answer does
// not rebuild the rows: the list widget re-sorts (enableSetItemsInGroups)
// on signalNewFormatsArrived. Rows that would come out the same
// (rowsAsBuilt) are not built again, so that the views keep their layouts.
class CCustomCplItemModel : public QAbstractItemModel, public ICplObserverInterface, public ICheckStatesModel
{
    Q_OBJECT

public:
    explicit CCustomCplItemModel(QObject *parent = nullptr);
    ~CCustomCplItemModel() override;

    enum Column {
        CheckColumn = 0,
        KindColourColumn = 1,
        IconColumn = 2,
        HtmlColumn = 3,
        IdColumn = 4,
        TitleColumn = 5,
        ValidityColumn = 6,
        KindColumn = 7,
        FormatColumn = 8,
        IngestDateColumn = 9,
        DurationColumn = 10,
        SizeColumn = 11,
        ImmersiveColumn = 12,
        ColumnCount = 13
    };
    // The eleven kind groups and the trailing one for every other kind.
    static constexpr int KindGroupCount = 11;
    static constexpr int GroupCount = KindGroupCount + 1;
    static const QStringList &groupKinds();
    // The title of the trailing group: the translated "Other".
    static QString otherGroupTitle();

    void setItemsInGroups(bool inGroups) { m_itemsInGroups = inGroups; }
    bool itemsInGroups() const { return m_itemsInGroups; }
    // Works out the rows of the held list from the event loop (a hidden
    // list's idle time); the next population of the model takes them when
    // the list and the rows' validities are still those they were worked
    // out from. signalRowsPrepared tells when they are ready.
    void prepareRows();
    bool rowsPrepared() const;
    // Whether prepared rows are due (prepareRows() prepares none without a
    // held list).
    bool preparingRows() const;
    // Sets the mode and rebuilds every row from the held list, unless the
    // rows are as they would be built (rowsAsBuilt). The views see one
    // reset.
    void enableSetItemsInGroups(bool inGroups);
    // Whether the rows were built in this mode from the held list, with the
    // validities and group title that hold now (rows built anew keep the
    // ticks of the compositions and groups still listed).
    bool rowsAsBuilt(bool inGroups) const;
    // Asks for the list when no request is unanswered; after a change, a
    // read asked for meanwhile goes behind the unanswered one.
    void refreshCplList(ListRead why = ListRead::ToShow);
    // The result code of the last read of the list (0 before the first).
    int lastReadResult() const { return m_road.lastReadResult(); }
    // The compositions of the held list.
    int listSize() const { return int(m_road.records().size()); }

    bool getCplById(QString id, CCplInfo &cpl) const;
    bool getCpl(const QModelIndex &index, CCplInfo &cpl) const;
    QString getCplInfoId(const QModelIndex &index) const;
    QStringList formats() const { return m_formatList; }

    void startCplCheck(const QModelIndex &index);
    void cancelCplCheck(const QModelIndex &index);

    // Delete conflicts of the checked composition rows (a group's own mark
    // is not read; nothing is sent when no composition is checked), of one
    // row, or of these ids.
    void getCplDeleteErrors();
    void getCplDeleteErrors(const QModelIndex &index);
    void getCplDeleteErrors(QStringList ids);
    // The conflicts as delete items of the kind "CPL", the compositions the
    // server no longer holds left out (the run names them).
    void getCplErrorDetails(ContentDelErrorMap errors);
    // One delete request per id, in order; the deletes are one run
    // (CDeleteRun) with the conflicts last turned into items. The answer of
    // a list read unanswered when they go is set aside for a read behind
    // them (TContentListRoad).
    void deleteMultiple(QStringList ids);

    bool checkIfItemsAreSelected() const;
    void checkAllRows(bool checked);
    void selectAll(bool checked) { checkAllRows(checked); }
    // The check boxes of the cells' rows (compositions and group headers),
    // told in one change per parent.
    void setCheckStates(const QModelIndexList &cells, Qt::CheckState state) override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // The cell's role as a standard item of that cell would hold it: the
    // check state an int, the ingest date and duration as quint64, the size
    // as a double, the others as text; the edit role is the display role.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Any role of any cell may be set (the check boxes' states, the row
    // editor's texts); a change is told through dataChanged.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // A check box is only checkable, the icon takes nothing, a header's
    // colour and icon cells are only enabled and its title is not dragged;
    // every other cell is selectable, editable, draggable and a drop target.
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

    void notifyCplList(int result, CCplInformation *cpls) override;
    void notifyCpl(int) override { }
    void notifyCplDelete(int result, QString id) override;
    void notifyStartCplCheck(int result, QString id) override;
    void notifyCancelCplCheck(int result, QString id) override;
    virtual void notifyCueList(int, CCueInformation *) { }
    void notifySpecialClipList(int, CSpecialClipInformation *) override { }
    void notifyCplGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) override;

signals:
    void signalModelRefreshed();
    // The rows prepareRows() asked for are built.
    void signalRowsPrepared();
    // A list answer failed; rows and list stay as they were.
    void signalModelRefreshFailed(int status);
    void signalNewFormatsArrived(QStringList list);
    void signalCplDeleteErrors(int status, ContentDelErrorMap deleteItemMap);
    void signalCplErrorDetails(DeleteItemList deleteItemMap, QString deleteOperationFor);
    void signalUpdateCurrentList(int status, CCplInformation cplList);
    void signalCplDelete(int status, QString id);
    void signalStartCplCheck(int status, QString id);
    void signalCancelCplCheck(int status, QString id);
    void signalNotifyCplDeleteErrors(int status, ContentDelErrorMap errors);
    void signalModelChanged(int totalRows);
    void signalCplBeingChecked(QModelIndex index);

private slots:
    void slotUpdateCurrentList(int status, const CCplInformation &cplList);
    void slotCplDelete(int status, const QString &id);
    void slotStartCplCheck(int status, const QString &id);
    void slotCancelCplCheck(int status, const QString &id);
    void slotNotifyCplDeleteErrors(int status, const ContentDelErrorMap &errors);

private:
    // A list answer not set aside: the rows and formats it changes.
    void takeListAnswer(int status, const CCplInformation &cplList);
    ICplMediatorInterface *mediator() const;
    // Lays the rows out again in the mode: anew from the held list, or the
    // rows there are when they were built from it with these validities.
    void populate();
    void populateFormatList();
    static int groupOf(const QString &kind);
    QVector<int> validities(const CMainStatus &status) const;
    void noteRowsBuilt(bool inGroups, const QVector<int> &validity);
    // Builds the prepared rows when they are still wanted.
    void buildPreparedRows();
    // The record the index's row shows; -1 for a group header or no row.
    int recordOf(const QModelIndex &index) const;
    // The row of the header the index's row stands under; -1 for none.
    int groupRowOf(const QModelIndex &index) const;
    // The key of the row in m_edits: the record, or -1 - kind group.
    int editKey(const QModelIndex &index) const;
    QVariant recordData(int record, int column, int role) const;
    QVariant headerRowData(int groupRow, int column, int role) const;
    // Tells the views that the check column of every row under parent
    // from first to last changed.
    void checksChanged(const QModelIndex &parent, int first, int last);

    TContentListRoad<CCplInformation, CCplInfo, &CCplInformation::getCplList> m_road;
    QStringList m_formatList;
    bool m_itemsInGroups = true;
    // The rows the views see, and the roles views set on their cells.
    CCplRowTable m_rows;
    CCellRoleEdits m_edits;
    // What the rows were built from; m_rowsCurrent is cleared by an answer
    // that changes the held list.
    bool m_rowsCurrent = false;
    bool m_rowsInGroups = false;
    QString m_rowsGroupTitle;
    QVector<int> m_rowsValidity;
    // The icons of the validities, and of a composition being checked.
    QHash<int, QString> m_iconHtml;
    QString m_beingCheckedIcon;
    // The rows prepared, for the list they were worked out from.
    CCplRowTable m_prepared;
    const void *m_preparedList = nullptr;
    QTimer m_prepare;
    CDeleteRun m_deleteRun;
    // Last member: the model leaves the mediator first.
    std::unique_ptr<TObserverRegistration<ICplMediatorInterface, ICplObserverInterface>> m_registration;
};
