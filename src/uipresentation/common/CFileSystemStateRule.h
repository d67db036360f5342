#pragma once

#include "Enumerations.h"

#include <QRect>

class CDBUpdateStatusDialog;
class CFileSystemCheckStatus;
class CFsckStatusDialog;
class IRaidMediatorInterface;
class QWidget;

// Which storage box the main window shows, from the server's file-system
// state and the check status. The main window runs applyMainStatus for every
// successful main status once the working pages exist, and applyCheckStatus
// for every file-system check status it receives.
class CFileSystemStateRule
{
public:
    // A check running: the update box goes and the check status is asked
    // for. A database update: the check box goes and the update box shows,
    // unless the window is minimised. Any other state: both go.
    static void applyMainStatus(FileSystemState state, QWidget *mainWindow, CFsckStatusDialog *checkDialog,
                                CDBUpdateStatusDialog *updateDialog, IRaidMediatorInterface *raidMediator);
    // A running check (result 0) fills and places the check box and shows it
    // unless the window is minimised; anything else changes nothing.
    static void applyCheckStatus(int result, CFileSystemCheckStatus *status, QWidget *mainWindow,
                                 CFsckStatusDialog *checkDialog);
    // A box of 350 x 200 centred on the window's geometry.
    static QRect placement(const QRect &mainWindowGeometry);
};
