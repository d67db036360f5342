#include "CIngestWidget.h"

CIngestWidget::CIngestWidget(QWidget *parent)
    : QFrame(parent)
{
}
