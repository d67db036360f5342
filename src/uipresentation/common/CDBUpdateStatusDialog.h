#pragma once

#include <QDialog>

class CProgressIndicator;

// The box over the main window while the server rebuilds its content
// database: a text and a spinner. Application-modal, frameless, 350 x 200.
class CDBUpdateStatusDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CDBUpdateStatusDialog(QWidget *parent);

    void showProgressIndicator();
    void hideProgressIndicator();
    // Shows the box normally and starts the spinner.
    void startAnimation();
    // Only while shown: hides the box and stops the spinner.
    void stopAnimation();
    void showDBUdateStatus();

private:
    CProgressIndicator *m_progressIndicator;
};
