#include "CShowEditorWidget.h"

CShowEditorWidget::CShowEditorWidget(QWidget *parent)
    : QFrame(parent)
{
}
