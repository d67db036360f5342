#pragma once

#include "CCplInformation.h"
#include "CDeleteItem.h"
#include "ICplMediatorInterface.h"
#include "ICplObserverInterface.h"
#include "TContentListRoad.h"
#include "TObserverRegistration.h"

#include <QStandardItemModel>
#include <QStringList>
#include <QVector>

#include <memory>

class CCplInfo;
class CCueInformation;
class CSharedCellItems;
class CSlicedRowBuilder;
class CSlicedRowDisposal;

// The shared model of the server's compositions:
// the held list of the last successful answer, its distinct clip formats,
// and rows built from it flat or grouped by content kind, 13 columns: 0
// check box, 1 kind colour, 2 validity icon, 3 the cell the row delegate
// paints (TitleRole, IdRole), 4 id, 5 title, 6 validity, 7 kind, 8 format,
// 9 ingest date, 10 duration in ms (both quint64, sorted numerically), 11
// size in GB, 12 immersive sound "1"/"0".
//
// Grouped, a header row per non-empty group, in the order Trailer, Teaser,
// Advertisement, PSA, Policy, Transitional, Rating, Feature, Short, Test,
// Break (kinds compared without case), then "Other" (translated) for every
// kind that matches none of them, so that every composition shows. A list answer does not rebuild the rows:
// the list widget re-sorts (enableSetItemsInGroups) on signalNewFormatsArrived.
// Rows that would come out the same (rowsAsBuilt) are not built again, so
// that the views keep their layouts.
class CCustomCplItemModel : public QStandardItemModel, public ICplObserverInterface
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
    // Builds the rows of the held list a slice at a time from the event
    // loop (a hidden list's idle time); the next population of the model
    // takes them when the list and the rows' validities are still those
    // they were built from. signalRowsPrepared tells when they are ready.
    void prepareRows();
    bool rowsPrepared() const;
    // Whether prepared rows are being built (prepareRows() builds none
    // without a held list).
    bool preparingRows() const;
    // Sets the mode and rebuilds every row from the held list, unless the
    // rows are as they would be built (rowsAsBuilt). The views see one
    // reset; the old rows are freed from the event loop, a slice a turn.
    void enableSetItemsInGroups(bool inGroups);
    // Whether the rows were built in this mode from the held list, with the
    // validities and group title that hold now, and no row is checked.
    bool rowsAsBuilt(bool inGroups) const;
    void refreshCplList();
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
    // The conflicts as delete items of the kind "CPL".
    void getCplErrorDetails(ContentDelErrorMap errors);
    // One delete request per id, in order.
    void deleteMultiple(QStringList ids);

    bool checkIfItemsAreSelected() const;
    void checkAllRows(bool checked);
    void selectAll(bool checked) { checkAllRows(checked); }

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
    ICplMediatorInterface *mediator() const;
    void populateItems();
    // Detaches every top-level row (the model's signals are the caller's).
    QVector<QList<QStandardItem *>> takeAllRows();
    void populateItemsInGroups();
    void populateFormatList();
    QList<QStandardItem *> makeRow(
        const CCplInfo &cpl, const CMainStatus &status, CSharedCellItems &shared) const;
    static int groupOf(const QString &kind);
    static bool isGroupHeader(const QStandardItem *item);
    QVector<int> validities(const CMainStatus &status) const;
    void noteRowsBuilt(bool inGroups, const CMainStatus &status);
    // The prepared rows when they fit the held list and the validities
    // under status (empty otherwise); the builder is emptied either way.
    QVector<QList<QStandardItem *>> takePreparedRows(const CMainStatus &status);

    TContentListRoad<CCplInformation, CCplInfo, &CCplInformation::getCplList> m_road;
    QStringList m_formatList;
    QVector<QStandardItem *> m_groupItems;
    QVector<QStandardItem *> m_groupTitleItems;
    bool m_itemsInGroups = true;
    // What the rows were built from; m_rowsCurrent is cleared by an answer
    // that changes the held list.
    bool m_rowsCurrent = false;
    bool m_rowsInGroups = false;
    QString m_rowsGroupTitle;
    QVector<int> m_rowsValidity;
    // The rows being prepared, with what they are built from.
    CSlicedRowBuilder *m_rowBuilder = nullptr;
    CSlicedRowDisposal *m_rowDisposal = nullptr;
    std::unique_ptr<CSharedCellItems> m_preparedShared;
    const void *m_preparedList = nullptr;
    QVector<int> m_preparedValidity;
    // Last member: the model leaves the mediator first.
    std::unique_ptr<TObserverRegistration<ICplMediatorInterface, ICplObserverInterface>> m_registration;
};
