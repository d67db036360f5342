/*
 * Turns server states into showing, placing or hiding the two storage boxes, keeping no state of
 * its own. While a check runs, applyMainStatus only requests the details; the check box is filled
 * and shown by applyCheckStatus. The window and both dialogs must not be null, while the mediator
 * may be.
 */
#include "CFileSystemStateRule.h"

#include "CDBUpdateStatusDialog.h"
#include "CFileSystemCheckStatus.h"
#include "CFsckStatusDialog.h"
#include "CStorageDialogStyle.h"
#include "IRaidMediatorInterface.h"
#include "ResultCode.h"

#include <QWidget>

void CFileSystemStateRule::applyMainStatus(FileSystemState state, QWidget *mainWindow,
                                           CFsckStatusDialog *checkDialog, CDBUpdateStatusDialog *updateDialog,
                                           IRaidMediatorInterface *raidMediator)
{
    switch (state) {
    case FileSystemState::FileSystemCheckRunning:
        updateDialog->stopAnimation();
        if (raidMediator)
            raidMediator->fileSystemCheckStatus();
        break;
    case FileSystemState::DatabaseUpdateRunning:
        checkDialog->stopAnimation();
        updateDialog->setGeometry(placement(mainWindow->geometry()));
        updateDialog->showDBUdateStatus();
        // The box is placed and prepared even for a minimised window; a later status, after the
        // window is restored, shows it.
        if (!mainWindow->isMinimized())
            updateDialog->startAnimation();
        break;
    default:
        checkDialog->stopAnimation();
        updateDialog->stopAnimation();
        break;
    }
}

void CFileSystemStateRule::applyCheckStatus(int result, CFileSystemCheckStatus *status, QWidget *mainWindow,
                                            CFsckStatusDialog *checkDialog)
{
    // The null test must come before getState(), as a failed result may carry no status.
    if (result != ResultCode::Success || !status || status->getState() != FileSystemCheckState::Running)
        return;
    checkDialog->setGeometry(placement(mainWindow->geometry()));
    checkDialog->setFsckStatus(status);
    if (!mainWindow->isMinimized())
        checkDialog->startAnimation();
}

QRect CFileSystemStateRule::placement(const QRect &mainWindowGeometry)
{
    // A window at (100, 50) of 1280 x 800 gives x = 100 + 640 - 175 = 565 and y = 50 + 400 - 100 =
    // 350. geometry() leaves out the window frame, so the box is centred on the inner area.
    return QRect(mainWindowGeometry.x() + mainWindowGeometry.width() / 2 - CStorageDialogStyle::Width / 2,
                 mainWindowGeometry.y() + mainWindowGeometry.height() / 2 - CStorageDialogStyle::Height / 2,
                 CStorageDialogStyle::Width, CStorageDialogStyle::Height);
}
