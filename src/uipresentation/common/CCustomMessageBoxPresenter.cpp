/*
 * Opens a parentless message box for each request, blocks until it closes and hands back the
 * caption that was pressed.
 */
#include "CCustomMessageBoxPresenter.h"

#include "CCustomMessageBox.h"

QString CCustomMessageBoxPresenter::showMessageBox(const QString &title, const QString &message,
                                                   const QList<QString> &buttonTexts, int type)
{
    CCustomMessageBox messageBox(nullptr);
    return messageBox.showMessageBox(title, message, buttonTexts, CustomMessageBox::MessageType(type));
}
