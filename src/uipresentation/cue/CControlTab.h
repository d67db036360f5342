#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class IProjectorMediatorInterface;
class IRaidMediatorInterface;
class QTimer;

// Common ground of the projector and media-server tabs of the projection
// page: the tab's right (read-write level of its functionality group; the
// whole tab is disabled without it), the page's lock (its controls are
// disabled while locked and ignore an unlock without the right) and the
// projection page as event filter on its controls, so a press while locked
// shows the lock image. The page takes its place in the page stack after the
// tabs are made, so the filter is installed a second later.
class CControlTab : public QFrame
{
    Q_OBJECT
public:
    static constexpr int EventFilterDelayMs = 1000;

    explicit CControlTab(const QString &right, QWidget *parent = nullptr);

    void lock();
    void unlock();
    bool isLocked() const { return m_locked; }
    bool isAllowed() const { return m_allowed; }
    // The single shot that installs the projection page as event filter.
    QTimer *eventFilterTimer() const { return m_eventFilterTimer; }

public slots:
    // Reads the tab's right again (after a role change).
    void slotUserRightsChanged();

protected:
    // Enables or disables the controls that the lock governs.
    virtual void setControlsEnabled(bool enabled) = 0;
    // Whether the controls may be used apart from the lock and the right.
    virtual bool controlsAvailable() const { return true; }
    // The controls that take the projection page as event filter.
    virtual QList<QWidget *> lockFilteredControls() const = 0;
    // Applies the lock, the right and the availability to the controls.
    void updateControls();
    // The mediators of the application, or null before they exist.
    static IProjectorMediatorInterface *projectorMediator();
    static IRaidMediatorInterface *raidMediator();

private slots:
    void slotInstallEventFilter();

private:
    void applyRight();

    const QString m_right;
    bool m_allowed = true;
    bool m_locked = true;
    QTimer *m_eventFilterTimer = nullptr;
};
