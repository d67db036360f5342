#pragma once

#include "CMainStatus.h"
#include "CProductInformation.h"

#include <QWidget>

class CBottomWidget;

// The one top-level window of the console, a process-wide singleton: frameless,
// fixed at 800 x 600. The start routine creates it, sizes it, sets it up,
// shows it and destroys it when the event loop has ended.
class CMainWindow : public QWidget
{
    Q_OBJECT
public:
    // Creates the window without a parent at the first call. The mediator
    // manager must exist before.
    static CMainWindow *getInstance();
    // Deletes the window, if any, and forgets it.
    static void destroyInstance();
    // The window if it exists; never creates one.
    static CMainWindow *existingInstance() { return m_instance; }

    // Applies the style sheet at the path and builds the window's content.
    void setupUI(const QString &styleSheetPath);
    // "<width>x<height>" (the x in either case): places the window at the
    // offsets that would centre a window of that size on the available
    // desktop area, each not below 0. Any other text changes nothing.
    void setMainWindowResolution(const QString &resolution);

    QSize sizeHint() const override;

    // The status bar at the bottom (made by setupUI, hidden until a login);
    // null before.
    CBottomWidget *getBottomWidget() const { return m_bottomWidget; }

signals:
    void signalMainStatus(int result, CMainStatus status);
    void signalProductInfo(int result, CProductInformation info);

public slots:
    // Writes the access file, stops polling, hides the window, stops the
    // command engine and ends the event loop.
    void slotQuitApplication();
    void slotMainStatus(int result, CMainStatus status);
    void slotProductInfo(int result, CProductInformation info);
    // Logout: the cached product information is emptied.
    void slotHideNavigationMenu();
    void slotConnectionStatus(int status);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    CMainWindow();
    ~CMainWindow() override;

    void placeAtSavedGeometry();
    void stopPollingMainStatus();

    static CMainWindow *m_instance;

    // Id of the main-status polling timer; 0 when none runs.
    int m_timerId = 0;
    CBottomWidget *m_bottomWidget = nullptr;
};
