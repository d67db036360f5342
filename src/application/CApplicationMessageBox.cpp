/*
 * Keeps one process-wide message box implementation, set from outside, and passes requests on to
 * it. The pointer is only stored here, not owned or deleted, so the object must outlive its use.
 */
#include "CApplication.h"
#include "IMessageBoxInterface.h"

#include <QDebug>

IMessageBoxInterface *CApplication::m_messageBox = nullptr;

void CApplication::setMessageBoxInterface(IMessageBoxInterface *messageBox)
{
    m_messageBox = messageBox;
}

IMessageBoxInterface *CApplication::getMessageBoxInterface()
{
    return m_messageBox;
}

QString CApplication::showMessageBox(const QString &title, const QString &message,
                                     const QList<QString> &buttonTexts, int type)
{
    if (!m_messageBox) {
        qWarning().noquote() << QStringLiteral("No message box to show: %1 - %2").arg(title, message);
        // The caller gets the empty text at once, without waiting for anybody.
        return QString();
    }
    return m_messageBox->showMessageBox(title, message, buttonTexts, type);
}
