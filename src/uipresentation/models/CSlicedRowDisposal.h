#pragma once

#include <QList>
#include <QObject>
#include <QTimer>
#include <QVector>

#include <functional>

class QStandardItem;

// Deletes the rows a long list no longer shows a slice at a time from the
// event loop: ten thousand rows of a dozen items each take longer to free
// than a turn of the GUI thread may. The rows are detached items (no model
// holds them); a row with rows under it (a group) gives them up first, each
// counted in its slice. The disposal's end deletes what is left at once.
class CSlicedRowDisposal : public QObject
{
    Q_OBJECT
public:
    explicit CSlicedRowDisposal(QObject *parent = nullptr);
    ~CSlicedRowDisposal() override;

    // Adds the rows to those deleted sliceRows per turn of the event loop.
    void dispose(QVector<QList<QStandardItem *>> rows, int sliceRows = 250);
    // Rows not deleted yet (a group's rows under it not counted).
    int pending() const { return int(m_rows.size()); }
    // Deletes every pending row now.
    void finish();

signals:
    // The last pending row is deleted.
    void finished();

private:
    void disposeSlice();

    QTimer m_timer;
    QVector<QList<QStandardItem *>> m_rows;
    int m_sliceRows = 250;
};
