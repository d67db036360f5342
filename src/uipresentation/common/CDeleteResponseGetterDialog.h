#pragma once

#include "CCustomDialog.h"
#include "CDeleteItem.h"

#include <QPair>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QVector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// Asks the operator about the items of a multiple delete that the server
// reports conflicts for, one item at a time, and reports the ids to delete.
// Items without conflicts are deleted without a question; items whose errors
// are at most warnings are asked first (the last received on top); items with
// an error are asked last and can only be skipped. Exactly one
// signalIdsToBeDeleted per recordUserResponse; a list handed over while the
// operator is still answering waits for the current decision to end.
class CDeleteResponseGetterDialog : public CCustomDialog
{
    Q_OBJECT

public:
    explicit CDeleteResponseGetterDialog(QWidget *parent = nullptr);

    // Starts one decision over `items` of the kind "CPL", "SHOW" or "KDM".
    void recordUserResponse(const QVector<CDeleteItem> &items, const QString &kind);

signals:
    void signalIdsToBeDeleted(const QStringList &ids, const QString &kind);

public slots:
    void slotUserResponseDelete();
    void slotUserResponseCancel();

private:
    void startDecision(const QVector<CDeleteItem> &items, const QString &kind);
    void setInitialState();
    // Shows the item at m_currentItem; false when none is left.
    bool populateDialog();
    // Shows the next item or ends the decision.
    void continueDecision();
    QString kindWord() const;

    QPushButton *m_deleteButton;
    QPushButton *m_cancelButton;
    QCheckBox *m_applyToAllCheckBox;
    QLabel *m_itemTitleLabel;
    QListWidget *m_errorList;
    QStringList m_idsToBeDeleted;
    QVector<CDeleteItem> m_conflictItems;
    int m_currentItem = 0;
    int m_errorItemCount = 0;
    int m_warningItemCount = 0;
    QString m_itemKind;
    bool m_asking = false;
    QQueue<QPair<QVector<CDeleteItem>, QString>> m_waitingDecisions;
};
