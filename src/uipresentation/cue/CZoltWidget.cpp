/*
 * Offers the restart of the media server and keeps the facts the offer depends on. Each main
 * status stores the playing title, the ingest title and the file system state; the titles feed the
 * question, the state decides whether the button is available. A confirmed click goes to the RAID
 * mediator, and its result returns through notifyReboot() and a signal to slotNotifyReboot() in
 * the widget's thread.
 */
#include "CZoltWidget.h"

#include "CCustomMessageBox.h"
#include "CMainStatus.h"
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "ResultCode.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CZoltWidget::CZoltWidget(QWidget *parent)
    : CControlTab(QStringLiteral("control.zolt"), parent)
{
    m_groupBox = new QGroupBox;
    m_rebootButton = new QPushButton(tr("Reboot media server"));
    m_rebootButton->setObjectName(QStringLiteral("m_rebootButton"));
    auto *row = new QHBoxLayout;
    row->addWidget(m_rebootButton);
    row->addStretch();
    auto *boxLayout = new QVBoxLayout(m_groupBox);
    boxLayout->addLayout(row);
    boxLayout->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_groupBox);
    connect(m_rebootButton, &QPushButton::clicked, this, &CZoltWidget::slotRebootClicked);
    lock();

    connect(this, &CZoltWidget::signalNotifyReboot, this, &CZoltWidget::slotNotifyReboot);
    if (IRaidMediatorInterface *mediator = raidMediator())
        m_registration =
            std::make_unique<TObserverRegistration<IRaidMediatorInterface, IRaidObserverInterface>>(mediator, this);
}

CZoltWidget::~CZoltWidget()
{
    // Ends the observation before the members and the base class are destroyed.
    m_registration.reset();
}

void CZoltWidget::mainStatusUpdateNotification(const CMainStatus *status)
{
    if (!status)
        return;
    m_playingTitle = status->getPlayerContentTitleText();
    m_ingestTitle = status->getCurrentIngestJobTitle();
    m_fileSystemState = status->getFileSystemState();
    // Comes after the state is stored, because controlsAvailable() judges by m_fileSystemState.
    updateControls();
}

// Just these two states block the button. The state starts as Ready, so before the first main
// status it does not hold the button back.
bool CZoltWidget::controlsAvailable() const
{
    return m_fileSystemState != FileSystemState::FileSystemCheckRunning
        && m_fileSystemState != FileSystemState::DatabaseUpdateRunning;
}

void CZoltWidget::setControlsEnabled(bool enabled)
{
    // Disabling the box disables the button inside it as well.
    m_groupBox->setEnabled(enabled);
}

QList<QWidget *> CZoltWidget::lockFilteredControls() const
{
    return {m_rebootButton};
}

// Empty titles add no line: with nothing playing and an ingest of "A", the text is the warning
// followed by "Ingesting : A".
QString CZoltWidget::rebootQuestion() const
{
    QString message = tr("This action will restart the media server and kill all active processes");
    if (!m_playingTitle.isEmpty())
        message += tr("\nPlayback : ") + m_playingTitle;
    if (!m_ingestTitle.isEmpty())
        message += tr("\nIngesting : ") + m_ingestTitle;
    return message;
}

void CZoltWidget::slotRebootClicked()
{
    const QString ok = tr("Ok");
    CCustomMessageBox box(CMainWindow::existingInstance());
    const QString answer = box.showMessageBox(tr("Reboot media server"), rebootQuestion(), {ok, tr("Cancel")},
                                              CustomMessageBox::Question);
    // The box answers with the caption of the chosen button, so the comparison uses the same
    // translated string that was passed in. Any other answer leaves the server running.
    if (answer != ok)
        return;
    if (IRaidMediatorInterface *mediator = raidMediator())
        mediator->reboot(QString());
}

void CZoltWidget::slotNotifyReboot(int status)
{
    // A refusal would otherwise look accepted; 1 (no connection) stays
    // silent, the lost connection is shown by the main window.
    if (status != ResultCode::Success)
        CNotificationManager::instance()->showNotificationForErrorCode(status);
}

void CZoltWidget::notifyReboot(int result)
{
    emit signalNotifyReboot(result);
}
