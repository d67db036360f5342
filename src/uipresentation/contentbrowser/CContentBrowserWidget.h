#pragma once

#include "Enumerations.h"

#include <QFrame>

// Page 7, the content browser: shows, compositions, keys and the other lists.
// For now an empty page with the operations the page stack calls and
// connects.
class CContentBrowserWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CContentBrowserWidget(QWidget *parent = nullptr);

    // Every main status with result 0 (read from the status cache).
    void mainStatusUpdateNotification() {}

signals:
    void signalItemSelect(QString id, ItemType type);
    void signalSetCurrentWidget(int index);

public slots:
    // Before every page switch, with the target index.
    void slotUpdateConnections(int index) { Q_UNUSED(index) }
    void slotManageContentBrowserShowHideActions(int secondLastIndex, int lastIndex, int currentIndex)
    {
        Q_UNUSED(secondLastIndex) Q_UNUSED(lastIndex) Q_UNUSED(currentIndex)
    }
};
