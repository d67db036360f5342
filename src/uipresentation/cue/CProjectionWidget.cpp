#include "CProjectionWidget.h"

CProjectionWidget::CProjectionWidget(QWidget *parent)
    : QFrame(parent)
{
}
