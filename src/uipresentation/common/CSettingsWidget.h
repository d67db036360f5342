#pragma once

#include "CSubpageWidget.h"

// Page 2, the Settings page: the console's own settings (language, ingest
// options). For now an empty sub-page with the operations and signals the
// top bar, the page stack and the main window use.
class CSettingsWidget : public CSubpageWidget
{
    Q_OBJECT
public:
    // Made without parent at the first call; the destructor forgets it.
    static CSettingsWidget *instance();
    ~CSettingsWidget() override;

    // Whether a user is logged in.
    void setUserLoggedInStatus(bool loggedIn) { m_userLoggedIn = loggedIn; }
    void setWidgetText() {}

signals:
    void signalApplicationLanguageSettingsChanged();
    // After a new language was saved: the console starts again.
    void restart();
    // Declared for the top bar; never emitted.
    void signalLogout();

private:
    CSettingsWidget();

    bool m_userLoggedIn = false;
    static CSettingsWidget *m_instance;
};
