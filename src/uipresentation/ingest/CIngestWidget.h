#pragma once

#include <QFrame>

// Page 8, ingest: external storages, the items found on them and the jobs.
// For now an empty page with the operations the page stack calls and
// connects.
class CIngestWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CIngestWidget(QWidget *parent = nullptr);

    // Every main status with result 0 while the user holds the read-write
    // right of "ingest.getExternalStorageList" (read from the status cache).
    void mainStatusUpdateNotification() {}

signals:
    void signalSetCurrentWidget(int index);

public slots:
    void slotManageIngestWidgetShowHideActions(int secondLastIndex, int lastIndex, int currentIndex)
    {
        Q_UNUSED(secondLastIndex) Q_UNUSED(lastIndex) Q_UNUSED(currentIndex)
    }
};
