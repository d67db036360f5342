/*
 * Sets a dialog's flags, modality, size and style sheet; it belongs before showing, as
 * setWindowFlags hides a visible window.
 */
#include "CStorageDialogStyle.h"

#include <QDialog>

void CStorageDialogStyle::apply(QDialog *dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setFixedSize(Width, Height);
    dialog->setStyleSheet(QStringLiteral("QDialog{ border: 1px solid black; background-color: rgb(200,200,200)}"));
}
