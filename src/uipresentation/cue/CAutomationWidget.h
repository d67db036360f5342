#pragma once

#include "CCueInformation.h"
#include "IAutomationMediatorInterface.h"
#include "IAutomationObserverInterface.h"
#include "TObserverRegistration.h"

#include <QFrame>
#include <QList>

#include <memory>

class CAutomationGroup;
class CCueInfo;
class CListReadFailureBar;
class FlickCharm;
class QScrollArea;
class QVBoxLayout;

// The Automation tab of the projection page: one button per cue available to
// the user, gathered in groups by group title (groups in character-code
// order, cues by title). Made from the list the shared cue model holds, and
// rebuilt from every cue list it receives; a failed list keeps the buttons,
// under a bar that says the list could not be read (CListReadFailureBar),
// whose Retry reads it again. Without the "automation" right
// the tab stays disabled. A refused trigger is told as a notification.
class CAutomationWidget : public QFrame, public IAutomationObserverInterface
{
    Q_OBJECT
public:
    explicit CAutomationWidget(QWidget *parent = nullptr);
    ~CAutomationWidget() override;

    void lock();
    void unlock();
    void addAutomationItem(const CCueInfo &cue);
    CAutomationGroup *createAutomationGroup(const QString &title);
    const QList<CAutomationGroup *> &groups() const { return m_groups; }

    // Worker thread: copy and re-emit.
    void notifyTriggerAutomation(int result, QString cueId) override;
    void notifyCueList(int, CCueInformation *) override { }
    void notifyProjectorMacros(int, CProjectorMacroInformation &) override { }
    void notifyAllProjectorMacros(int, CProjectorMacroInformation &) override { }
    void notifyActivateProjectorMacro(int) override { }

signals:
    void signalTriggerStatus(int result, QString cueId);

public slots:
    void slotCueListUpdate(int status, CCueInformation cues);
    // Reads the "automation" right again (after a role change).
    void slotUserRightsChanged();

private slots:
    void slotTriggerStatus(int result, const QString &cueId);

private:
    void setUI();
    void applyRight();

    FlickCharm *m_flickCharm = nullptr;
    QFrame *m_scrollWidget = nullptr;
    QVBoxLayout *m_groupLayout = nullptr;
    QList<CAutomationGroup *> m_groups;
    QScrollArea *m_scrollArea = nullptr;
    CListReadFailureBar *m_readFailureBar = nullptr;
    bool m_locked = true;
    bool m_allowed = true;
    // Last member: the tab leaves the mediator first.
    std::unique_ptr<TObserverRegistration<IAutomationMediatorInterface, IAutomationObserverInterface>>
        m_registration;
};
