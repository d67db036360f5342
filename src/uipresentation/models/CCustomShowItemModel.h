#pragma once

#include "CDeleteItem.h"
#include "CDeleteRun.h"
#include "CShowInformation.h"
#include "Enumerations.h"
#include "IShowMediatorInterface.h"
#include "IShowObserverInterface.h"
#include "TCheckableRowTable.h"
#include "TContentListRoad.h"
#include "TObserverRegistration.h"

#include <QHash>

#include <memory>

class CShowInfo;

// What a row of the show list keeps besides its record.
struct ShowItemRow
{
    ItemValidity validity;
    Qt::CheckState checkState;
};

// The shared model of the server's show list, one
// flat row per show in the server's order, 10 columns: 0 check box, 1
// validity icon (its background the title's colour), 2 the cell the row
// delegate paints (TitleRole, IdRole), 3 id, 4 title, 5 validity, 6 ingest
// date and 7 duration in ms (quint64, so they sort numerically), 8
// placeholder clips "1"/"0", 9 immersive sound "1"/"0". The cells are
// answered from the held list's records; a row keeps only its check state,
// the show's validity when the rows were built, and whatever roles a view
// set on its cells. It asks for nothing at construction; refreshShowList
// asks while no request is unanswered. Lookups read the held list through
// its index. Check boxes set many at once (select all and none) are told in
// one change.
class CCustomShowItemModel : public TCheckableRowTable<ShowItemRow>, public IShowObserverInterface
{
    Q_OBJECT

public:
    explicit CCustomShowItemModel(QObject *parent = nullptr);
    ~CCustomShowItemModel() override;

    // Asks for the list when no request is unanswered; after a change, a
    // read asked for meanwhile goes behind the unanswered one.
    void refreshShowList(ListRead why = ListRead::ToShow);
    // This console sent a change of the list (a show saved): the list is
    // read behind it. A read still unanswered now may tell the list from
    // before the change; its answer is set aside and the list read again
    // (TContentListRoad).
    void refreshShowListAfterChange();
    // The result code of the last read of the list (0 before the first).
    int lastReadResult() const { return m_road.lastReadResult(); }
    // A successful answer is held (the pages that share the model show it).
    bool holdsList() const { return m_road.hasList(); }
    // Builds the rows anew, one per held show (a show ticked before keeps
    // its tick, every other row is unchecked; validity at the cached main
    // status's local time); the views see every old row removed, then every
    // new one inserted.
    void populateItems();

    bool getShow(const QModelIndex &index, CShowInfo &show) const;
    QString getShowInfoId(const QModelIndex &index) const;
    bool getShowById(QString id, CShowInfo &show) const;
    // The id of the first show with exactly this title; empty when none.
    QString getShowIdByTitle(QString title) const;
    // False when a held show has exactly this title (case-sensitive).
    bool isShowTitleAvailable(QString title) const;

    // Delete conflicts of the checked rows (nothing when none is checked),
    // of one row, or of these ids.
    void getShowDeleteErrors();
    void getShowDeleteErrors(const QModelIndex &index);
    void getShowDeleteErrors(QStringList ids);
    // One delete request per id; an empty list sends nothing. The deletes
    // are one run (CDeleteRun) with the conflicts last turned into items.
    // The answer of a list read unanswered when they go is set aside for
    // a read behind them (TContentListRoad).
    void deleteMultiple(QStringList ids);
    void exportShow(QString id);
    // The conflicts as delete items of the kind "SHOW", the shows the
    // server no longer holds left out (the run names them).
    void getShowDetails(ContentDelErrorMap errors);

    QMimeData *mimeData(const QModelIndexList &indexes) const override;

    void notifyShowList(int result, CShowInformation *shows) override;
    void notifyShow(int, const CShowDetailedInformation *) override { }
    void notifyShowDelete(int result, QString id) override;
    void notifyAddShow(int) override { }
    void notifyExportShow(int result, QString showPlaylist) override;
    void notifySelectedShow(int, const CShowDetailedInformation *) override { }
    void notifyShowGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) override;

    enum Column {
        CheckColumn = 0,
        IconColumn = 1,
        HtmlColumn = 2,
        IdColumn = 3,
        TitleColumn = 4,
        ValidityColumn = 5,
        IngestDateColumn = 6,
        DurationColumn = 7,
        PlaceholderColumn = 8,
        ImmersiveColumn = 9,
        ColumnCount = 10
    };

signals:
    void signalUpdateCurrentList(int status, CShowInformation showList);
    void signalShowDelete(int status, QString id);
    void signalNotifyShowDeleteErrors(int status, ContentDelErrorMap errors);
    void signalModelRefreshed();
    // A list answer failed; rows and list stay as they were.
    void signalModelRefreshFailed(int status);
    void signalShowExported(int status, QString show);
    void signalShowDeleteErrors(int status, ContentDelErrorMap deleteItemMap);
    void signalShowDeleteErrors(DeleteItemList deleteItemMap, QString deleteOperationFor);
    void signalModelChanged(int totalRows);

private slots:
    void slotUpdateCurrentList(int status, const CShowInformation &showList);
    void slotShowDelete(int status, const QString &id);
    void slotNotifyShowDeleteErrors(int status, const ContentDelErrorMap &errors);

private:
    IShowMediatorInterface *mediator() const;
    // As populateItems(), ticking the shows of these ids.
    void populateItems(const QSet<QString> &checked);
    int recordCount() const override;
    // The cell's role as a standard item of that cell would hold it: the
    // check state an int, the ingest date and duration as quint64, the
    // icon's background a solid brush, the others as text.
    QVariant recordData(int row, int column, int role) const override;

    TContentListRoad<CShowInformation, CShowInfo, &CShowInformation::getShowList> m_road;
    // The validity icons' HTML, one per validity and kind (show or
    // template) the rows have.
    QHash<int, QString> m_iconHtml;
    CDeleteRun m_deleteRun;
    // Last member: the model leaves the mediator first.
    std::unique_ptr<TObserverRegistration<IShowMediatorInterface, IShowObserverInterface>> m_registration;
};
