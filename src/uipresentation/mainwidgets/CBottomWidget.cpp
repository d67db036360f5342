#include "CBottomWidget.h"

CBottomWidget::CBottomWidget(QWidget *parent)
    : QFrame(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setMinimumHeight(45);
}
