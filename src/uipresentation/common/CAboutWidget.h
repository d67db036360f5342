#pragma once

#include "CSubpageWidget.h"

// Page 1, the About page: product information and the server's certificates.
// For now an empty sub-page with the operations the top bar, the page stack
// and the main window call.
class CAboutWidget : public CSubpageWidget
{
    Q_OBJECT
public:
    // Made without parent at the first call.
    static CAboutWidget *instance();
    ~CAboutWidget() override;

    // Refills the page from the cached product information.
    void updateAboutDialog() {}
    // false: no certificate can be retrieved; true: as the user's rights say.
    void enabledRetriveCertificate(bool) {}
    void mainStatusUpdateNotification() {}
    void setWidgetText() {}

public slots:
    void slotApplicationLanguageSettingsChanged() { setWidgetText(); }

private:
    CAboutWidget();

    static CAboutWidget *m_instance;
};
