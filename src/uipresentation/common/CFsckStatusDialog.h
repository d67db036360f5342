#pragma once

#include <QDialog>

class CFileSystemCheckStatus;
class CProgressIndicator;
class QLabel;

// The box over the main window while the server checks its file system: the
// elapsed time, a spinner and a button that asks to abort the check.
// Application-modal, frameless, 350 x 200.
class CFsckStatusDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CFsckStatusDialog(QWidget *parent);

    void showProgressIndicator();
    void hideProgressIndicator();
    // Shows the box normally and starts the spinner.
    void startAnimation();
    // Only while shown: hides the box and stops the spinner.
    void stopAnimation();
    // "Elapsed time <seconds> seconds", then the spinner runs.
    void setFsckStatus(CFileSystemCheckStatus *status);

signals:
    void signalCancelFsck();

private:
    QLabel *m_elapsedTimeLabel;
    CProgressIndicator *m_progressIndicator;
};
