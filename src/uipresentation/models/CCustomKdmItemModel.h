#pragma once

#include "CDeleteItem.h"
#include "CDeleteRun.h"
#include "CKdmInformation.h"
#include "Enumerations.h"
#include "IKdmListMediatorInterface.h"
#include "IKdmListObserverInterface.h"
#include "TCheckableRowTable.h"
#include "TContentListRoad.h"
#include "TObserverRegistration.h"

#include <QHash>

#include <memory>

class CKdmInfo;

// What a row of the key list keeps besides its record.
struct KdmItemRow
{
    ItemValidity validity;
    KDMCertType certKind;
    Qt::CheckState checkState;
};

// The shared model of the server's keys, one row per key in list order, 10
// columns: 0 check box, 1 validity icon, 2 the cell the row delegate paints
// (TitleRole, IdRole), 3 id, 4 title, 5 ingest date, 6 validity, 7
// certificate kind as text, 8 as a number, 9 the CPL id. The cells are
// answered from the held list's records; a row keeps only its check state,
// the key's validity at the cached main status's local time when the rows
// were built, and whatever roles a view set on its cells. Each successful
// list answer builds the rows anew (a model reset), unless they would come
// out the same (rowsAsBuilt): then the views keep their layouts.
class CCustomKdmItemModel : public TCheckableRowTable<KdmItemRow>, public IKdmListObserverInterface
{
    Q_OBJECT

public:
    explicit CCustomKdmItemModel(QObject *parent = nullptr);
    ~CCustomKdmItemModel() override;

    enum Column {
        CheckColumn = 0,
        IconColumn = 1,
        HtmlColumn = 2,
        IdColumn = 3,
        TitleColumn = 4,
        IngestDateColumn = 5,
        ValidityColumn = 6,
        CertKindTextColumn = 7,
        CertKindColumn = 8,
        CplIdColumn = 9,
        ColumnCount = 10
    };

    // Asks for the list when no request is unanswered; after a change, a
    // read asked for meanwhile goes behind the unanswered one.
    void refreshKdmData(ListRead why = ListRead::ToShow);
    // The result code of the last read of the list (0 before the first).
    int lastReadResult() const { return m_road.lastReadResult(); }
    // Whether the rows were built from the held list with the validities
    // that hold now (the ticks are kept either way).
    bool rowsAsBuilt() const;
    bool getKdm(const QModelIndex &index, CKdmInfo &kdm) const;
    bool getKdmById(QString id, CKdmInfo &kdm) const;
    QString getRemoveItemId(const QModelIndex &index) const;
    // One DeleteKdmList for all ids; an empty list sends none and only
    // fetches the list again. The deletes are one run (CDeleteRun) with the
    // conflicts last turned into items; a list the server refuses for a key
    // it no longer holds is sent again one key at a time. The answer of a
    // list read unanswered when they go is set aside for a read behind them
    // (TContentListRoad).
    void deleteMultiple(QStringList ids);
    // Deletes every key of the composition; the list is read behind it, and a
    // read still unanswered now is set aside and sent again (TContentListRoad).
    void deleteKeysOfComposition(const QString &cplId);
    void getKdmDeleteErrors();
    void getKdmDeleteErrors(const QModelIndex &index);
    void getKdmDeleteErrors(QStringList ids);
    // The conflicts as delete items of the kind "KDM", the keys the server
    // no longer holds left out (the run names them).
    void getKdmDetails(ContentDelErrorMap errors);

    void notifyKdmList(int result, CKdmInformation *kdms) override;
    void notifyKdm(int) override { }
    void notifyKdmDelete(int result, QStringList ids) override;
    void notifyKdmDeleteByCplId(int result, QString cplId) override;
    void notifyKdmGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) override;

signals:
    void signalUpdateCurrentList(int status, CKdmInformation kdmList);
    void signalKdmDelete(int status, QStringList ids);
    void signalKdmDeleteByCplId(int status, QString cplId);
    void signalNotifyKdmDeleteErrors(int status, ContentDelErrorMap errors);
    void signalKdmDeleteErrors(int status, ContentDelErrorMap deleteItemMap);
    void signalKdmDeleteErrors(DeleteItemList deleteItemMap, QString deleteOperationFor);
    void signalModelRefreshed();
    // A list answer failed; rows and list stay as they were.
    void signalModelRefreshFailed(int status);

private slots:
    void slotUpdateCurrentList(int status, const CKdmInformation &kdmList);
    // Removes the rows (and the held records) of the deleted ids.
    void slotKdmDelete(int status, const QStringList &ids);
    // A failure is shown; a success fetches the keys again.
    void slotKdmDeleteByCplId(int status, const QString &cplId);
    void slotNotifyKdmDeleteErrors(int status, const ContentDelErrorMap &errors);

private:
    // A list answer not set aside: the rows it changes.
    void takeListAnswer(int status, const CKdmInformation &kdmList);
    IKdmListMediatorInterface *mediator() const;
    // One row per held record, with the validities at the cached main
    // status's local time; the keys of the checked ids are ticked.
    void buildRows(const QSet<QString> &checked);
    int recordCount() const override;
    // The cell's role as a standard item of that cell holds it: the check
    // state an int, the ingest date and the kind's number as numbers (they
    // are sorted), the others as text.
    QVariant recordData(int row, int column, int role) const override;
    QString rowId(int row) const;
    // Removes count rows from first on, with their records.
    void dropRows(int first, int count);

    TContentListRoad<CKdmInformation, CKdmInfo, &CKdmInformation::getKdmList> m_road;
    // The validity icons' HTML, one per validity the rows have.
    QHash<int, QString> m_iconHtml;
    // The rows were built from the held list; cleared by an answer that
    // changes it and by a delete.
    bool m_rowsCurrent = false;
    CDeleteRun m_deleteRun;
    // Last member: the model leaves the mediator first.
    std::unique_ptr<TObserverRegistration<IKdmListMediatorInterface, IKdmListObserverInterface>>
        m_registration;
};
