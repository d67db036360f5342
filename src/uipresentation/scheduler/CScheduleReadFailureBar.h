#pragma once

#include "CReadFailureBar.h"

#include <QDate>
#include <QList>

// The line above the calendar that names the shown days the server's
// schedule could not be read for, and why, with Retry, which reads the
// shown days again. Hidden while every shown day was read.
class CScheduleReadFailureBar : public CReadFailureBar
{
    Q_OBJECT
public:
    explicit CScheduleReadFailureBar(QWidget *parent = nullptr);

public slots:
    // The shown days not read, with the code of the failure (1: no usable
    // answer); none hides the bar.
    void slotDaysNotRead(const QList<QDate> &days, int code);
};
