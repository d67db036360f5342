#pragma once

#include <QList>
#include <QObject>
#include <QTimer>
#include <QVector>

#include <functional>

class QStandardItem;

// Builds the rows of a long list a slice at a time from the event loop, so
// that a list nobody sees yet has its rows ready when it is shown without
// holding the GUI thread for all of them at once. The rows are detached
// items (no model holds them) until take() hands them over; a reset or the
// builder's end deletes rows nobody took.
class CSlicedRowBuilder : public QObject
{
    Q_OBJECT
public:
    using MakeRow = std::function<QList<QStandardItem *>(int index)>;

    explicit CSlicedRowBuilder(QObject *parent = nullptr);
    ~CSlicedRowBuilder() override;

    // Starts building count rows by makeRow (index 0 .. count-1), sliceRows
    // per turn of the event loop; drops what an earlier start built.
    void start(int count, MakeRow makeRow, int sliceRows = 500);
    // Drops the rows built or being built.
    void reset();
    bool building() const { return m_timer.isActive(); }
    bool ready() const { return !building() && m_count >= 0 && m_rows.size() == m_count; }
    // The finished rows, in index order; the builder is empty afterwards.
    QVector<QList<QStandardItem *>> take();

signals:
    void finished();

private:
    void buildSlice();

    QTimer m_timer;
    MakeRow m_makeRow;
    QVector<QList<QStandardItem *>> m_rows;
    int m_count = -1;
    int m_sliceRows = 500;
};
