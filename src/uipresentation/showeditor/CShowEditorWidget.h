#pragma once

#include "Enumerations.h"

#include <QFrame>

// Page 11, the show editor: the playlist of a show and the lists it is built from.
// For now an empty page with the operations the page stack calls and
// connects.
class CShowEditorWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CShowEditorWidget(QWidget *parent = nullptr);

    // Every main status with result 0 (read from the status cache).
    void mainStatusUpdateNotification() {}

signals:
    void signalItemSelect(QString id, ItemType type);
    void signalSetCurrentWidget(int index);

public slots:
    // Before every page switch, with the target index.
    void slotUpdateConnections(int index) { Q_UNUSED(index) }
    void slotManageShowEditorShowHideActions(int secondLastIndex, int lastIndex, int currentIndex)
    {
        Q_UNUSED(secondLastIndex) Q_UNUSED(lastIndex) Q_UNUSED(currentIndex)
    }
};
