#pragma once

#include "CControlTab.h"
#include "Enumerations.h"
#include "IRaidMediatorInterface.h"
#include "IRaidObserverInterface.h"
#include "TObserverRegistration.h"

#include <QString>

#include <memory>

class CMainStatus;
class QGroupBox;
class QPushButton;

// The media-server tab ("ZOLT") of the projection page: "Reboot media
// server", after a question that names what the server plays and ingests.
// The button is unavailable while the page is locked, while the server
// checks its file system or updates its database, and without the right.
// An accepted restart ends the server's sessions: the console then shows
// the lost connection, and the operator logs in again.
class CZoltWidget : public CControlTab, public IRaidObserverInterface
{
    Q_OBJECT
public:
    explicit CZoltWidget(QWidget *parent = nullptr);
    ~CZoltWidget() override;

    // Every main status update of the projection page.
    void mainStatusUpdateNotification(const CMainStatus *status);
    // The question's text for the titles kept from the last main status.
    QString rebootQuestion() const;
    QPushButton *rebootButton() const { return m_rebootButton; }
    QGroupBox *groupBox() const { return m_groupBox; }

    // Worker thread.
    void notifyGetRAIDStatus(int, CRAIDStatus *) override { }
    void notifyConfigureRAID(int) override { }
    void notifyIdentifyHDDFromRAID(int) override { }
    void notifyReboot(int result) override;
    void notifyStartFileSystemCheck(int) override { }
    void notifyFileSystemCheckStatus(int, CFileSystemCheckStatus *) override { }
    void notifyFileSystemCheckOptions(int, QStringList) override { }

signals:
    void signalNotifyReboot(int status);

public slots:
    void slotRebootClicked();
    void slotNotifyReboot(int status);

protected:
    void setControlsEnabled(bool enabled) override;
    bool controlsAvailable() const override;
    QList<QWidget *> lockFilteredControls() const override;

private:
    QGroupBox *m_groupBox = nullptr;
    QPushButton *m_rebootButton = nullptr;
    QString m_ingestTitle;
    QString m_playingTitle;
    FileSystemState m_fileSystemState = FileSystemState::Ready;
    // Last member: the tab leaves the mediator first.
    std::unique_ptr<TObserverRegistration<IRaidMediatorInterface, IRaidObserverInterface>> m_registration;
};
