#include "CContentBrowserWidget.h"

CContentBrowserWidget::CContentBrowserWidget(QWidget *parent)
    : QFrame(parent)
{
}
