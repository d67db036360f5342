#pragma once

#include "CSpecialClipInformation.h"
#include "ICplMediatorInterface.h"
#include "ICplObserverInterface.h"
#include "TObserverRegistration.h"

#include <QStandardItemModel>
#include <QStringList>

#include <memory>

class CCueInformation;
class CSpecialClipInfo;

// The shared model of the special clips the server offers for shows (black
// clips and placeholders), 5 columns: a header row per content kind
// (compared without case, built from the kind's first clip) and a row per
// clip, in the server's order. Header: 1 the kind as its title, escaped
// ("Other" for none; CategoryRowRole), 2 "", 3 the kind, 4 the escaped
// kind. Clip: 0 its image path (the kind's colour, ItemRowRole),
// 1 ItemRowRole, 2 the title (id and key), 3 the kind and "\n" (so a header
// sorts first), 4 the title.
//
// One list request at a time: a refresh while one is unanswered sends
// nothing; any answer opens the gate again. A failed answer keeps the list
// and the rows, and its code is the last read's result until a read
// succeeds.
class CSpecialClipModel : public QStandardItemModel, public ICplObserverInterface
{
    Q_OBJECT

public:
    enum Column { IconColumn = 0, HtmlColumn = 1, KeyColumn = 2, KindSortColumn = 3, TitleSortColumn = 4, ColumnCount = 5 };

    explicit CSpecialClipModel(QObject *parent = nullptr);
    ~CSpecialClipModel() override;

    void getSpecialClipList();
    // The first held clip of exactly this id (its title); false, out
    // untouched, when there is none or no list yet.
    bool getSpecialClipById(QString id, CSpecialClipInfo &clip) const;
    // Column 2 of the index's row: the clip's id, "" on a header.
    QString getIdByIndex(const QModelIndex &index) const;
    // The result code of the last read of the list (0 before the first).
    int lastReadResult() const { return m_lastReadResult; }

    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void notifyCplList(int, CCplInformation *) override { }
    void notifyCpl(int) override { }
    void notifyCplDelete(int, QString) override { }
    void notifyStartCplCheck(int, QString) override { }
    void notifyCancelCplCheck(int, QString) override { }
    void notifySpecialClipList(int result, CSpecialClipInformation *clips) override;
    void notifyCplGetDelError(int, QMap<QString, QVector<unsigned int>>) override { }
    virtual void notifyCueList(int, CCueInformation *) { }

signals:
    void signalSpecialClipList(int status, CSpecialClipInformation clips);
    void signalModelUpdated();
    // A list request failed (the code of the failure): the held clips and
    // rows stay.
    void signalModelRefreshFailed(int status);

public slots:
    void slotSpecialClipList(int status, const CSpecialClipInformation &clips);

private:
    ICplMediatorInterface *mediator() const;
    void updateModel();
    void appendCategoryItem(const CSpecialClipInfo &clip);
    void appendSpecialClipItem(const CSpecialClipInfo &clip);

    std::unique_ptr<CSpecialClipInformation> m_clips;
    QStringList m_contentKinds;
    bool m_requestAllowed = true;
    int m_lastReadResult = 0;
    // Last member: the model leaves the mediator first.
    std::unique_ptr<TObserverRegistration<ICplMediatorInterface, ICplObserverInterface>> m_registration;
};
