#pragma once

#include "IMessageBoxInterface.h"

// Shows the application layer's boxes (IMessageBoxInterface) as the
// console's message box, a window of its own. The start routine installs
// one with CApplication::setMessageBoxInterface.
class CCustomMessageBoxPresenter : public IMessageBoxInterface
{
public:
    QString showMessageBox(const QString &title, const QString &message, const QList<QString> &buttonTexts,
                           int type) override;
};
