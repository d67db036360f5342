#pragma once

#include <QList>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class QAbstractItemModel;
class QWidget;

// Lays out, while a list is hidden, one record row of each kind and title
// scripts (the rows CRowHeightCache tells apart), one row a turn of the
// event loop. The fonts those rows are drawn in (a title in another script
// takes a fallback face, loaded from its file on first use) are then
// loaded before the list is first shown: its show measures every row in
// one turn, and would load them there. A kind and scripts laid out once are
// not laid out again; the rows left are dropped when the list shows.
class CRowFontPreparer : public QObject
{
    Q_OBJECT
public:
    using Prepare = std::function<void(const QModelIndex &)>;

    CRowFontPreparer(QWidget *list, Prepare prepare);

    // From the next turn on: the rows of the model's tree (cells of the
    // column) whose kind and title scripts were not laid out yet, one each.
    void start(const QAbstractItemModel *model, int column);
    bool running() const { return m_queued; }

    // The key the rows are told apart by; empty for a row without a record.
    static QString key(const QModelIndex &cell);
    // The first record row of each key in the model's tree, in the column,
    // leaving out the keys given.
    static QList<QModelIndex> representativeRows(
        const QAbstractItemModel *model, int column, const QSet<QString> &leftOut = {});

private:
    void gather();
    void prepareNext();
    void queue(void (CRowFontPreparer::*step)());

    QWidget *m_list;
    Prepare m_prepare;
    // The list's model may be replaced (and deleted) between turns.
    QPointer<const QAbstractItemModel> m_model;
    int m_column = 0;
    QList<QPersistentModelIndex> m_rows;
    QSet<QString> m_prepared;
    bool m_queued = false;
};
