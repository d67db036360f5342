#include "CSchedulerWidget.h"

CSchedulerWidget::CSchedulerWidget(QWidget *parent)
    : QFrame(parent)
{
}
