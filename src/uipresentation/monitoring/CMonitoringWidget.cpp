#include "CMonitoringWidget.h"

CMonitoringWidget::CMonitoringWidget(QWidget *parent)
    : QFrame(parent)
{
}
