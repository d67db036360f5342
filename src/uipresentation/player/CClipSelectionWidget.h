#pragma once

#include "CSubpageWidget.h"
#include "Enumerations.h"

// Page 5, where the operator picks a show or a composition for the player.
// A singleton made without parent on first use; deleting it clears the
// singleton. For now an empty sub-page with the page stack's connections.
class CClipSelectionWidget : public CSubpageWidget
{
    Q_OBJECT
public:
    static CClipSelectionWidget *instance();
    static CClipSelectionWidget *existingInstance() { return m_instance; }
    ~CClipSelectionWidget() override;

signals:
    void signalItemSelect(QString id, ItemType type);

public slots:
    // Before every page switch, with the target index.
    void slotUpdateConnections(int index) { Q_UNUSED(index) }

private:
    CClipSelectionWidget();

    static CClipSelectionWidget *m_instance;
};
