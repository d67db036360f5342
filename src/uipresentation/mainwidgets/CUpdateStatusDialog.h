#pragma once

#include <QDialog>

// "Update in progress... Do not turn off the system": a blocking box for a
// software update of the console. Nothing creates it yet.
class CUpdateStatusDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CUpdateStatusDialog(QWidget *parent);

    // The box shows no progress.
    void setProgressPercentage(int) {}
};
