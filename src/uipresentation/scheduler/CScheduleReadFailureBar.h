#pragma once

#include <QDate>
#include <QFrame>
#include <QList>

class QLabel;
class QPushButton;

// The line above the calendar that names the shown days the server's
// schedule could not be read for, and why, with Retry, which reads the
// shown days again. Hidden while every shown day was read.
class CScheduleReadFailureBar : public QFrame
{
    Q_OBJECT
public:
    explicit CScheduleReadFailureBar(QWidget *parent = nullptr);

    QLabel *label() const { return m_label; }
    QPushButton *retryButton() const { return m_retry; }

signals:
    void signalRetry();

public slots:
    // The shown days not read, with the code of the failure (1: no usable
    // answer); none hides the bar.
    void slotDaysNotRead(const QList<QDate> &days, int code);

private:
    QLabel *m_label = nullptr;
    QPushButton *m_retry = nullptr;
};
