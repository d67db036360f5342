#include "CPlayerWidget.h"

CPlayerWidget::CPlayerWidget(QWidget *parent, int slowPeriodMs, int fastPeriodMs)
    : QFrame(parent)
    , m_slowPeriodMs(slowPeriodMs)
    , m_fastPeriodMs(fastPeriodMs)
{
}
