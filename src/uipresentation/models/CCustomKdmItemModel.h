#pragma once

#include "CDeleteItem.h"
#include "CKdmInformation.h"
#include "IKdmListMediatorInterface.h"
#include "IKdmListObserverInterface.h"
#include "TContentListRoad.h"
#include "TObserverRegistration.h"

#include <QStandardItemModel>
#include <QVector>

#include <memory>

class CKdmInfo;
class CSharedCellItems;

// The shared model of the server's keys, one row
// per key in list order, 10 columns: 0 check box, 1 validity icon, 2 the
// cell the row delegate paints (TitleRole, IdRole), 3 id, 4 title, 5 ingest
// date, 6 validity, 7 certificate kind as text, 8 as a number, 9 the CPL
// id. The validity is the key's at the cached main status's local time
// when the row is built. Each successful list answer rebuilds every row,
// unless the rows would come out the same (rowsAsBuilt): then the views
// keep their layouts.
class CCustomKdmItemModel : public QStandardItemModel, public IKdmListObserverInterface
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

    void refreshKdmData();
    // Whether the rows were built from the held list with the validities
    // that hold now, and no row is checked.
    bool rowsAsBuilt() const;
    bool getKdm(const QModelIndex &index, CKdmInfo &kdm) const;
    bool getKdmById(QString id, CKdmInfo &kdm) const;
    QString getRemoveItemId(const QModelIndex &index) const;
    // One DeleteKdmList for all ids; an empty list sends none and only
    // fetches the list again.
    void deleteMultiple(QStringList ids);
    bool checkIfItemsAreSelected() const;
    void checkAllRows(bool checked);
    void getKdmDeleteErrors();
    void getKdmDeleteErrors(const QModelIndex &index);
    void getKdmDeleteErrors(QStringList ids);
    // The conflicts as delete items of the kind "KDM".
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
    void slotKdmDelete(int status, const QStringList &ids);
    // A failure is shown; a success fetches the keys again.
    void slotKdmDeleteByCplId(int status, const QString &cplId);
    void slotNotifyKdmDeleteErrors(int status, const ContentDelErrorMap &errors);

private:
    IKdmListMediatorInterface *mediator() const;
    void populateItems();
    void setRowItem(
        const CKdmInfo &kdm, qint64 localTime, CSharedCellItems &shared, QList<QStandardItem *> &row) const;
    QVector<int> validities(qint64 localTime) const;

    TContentListRoad<CKdmInformation, CKdmInfo, &CKdmInformation::getKdmList> m_road;
    // What the rows were built from; cleared by an answer that changes the
    // held list.
    bool m_rowsCurrent = false;
    QVector<int> m_rowsValidity;
    // Last member: the model leaves the mediator first.
    std::unique_ptr<TObserverRegistration<IKdmListMediatorInterface, IKdmListObserverInterface>>
        m_registration;
};
