#pragma once

#include <QList>
#include <QString>

// How the application layer asks the operator something or tells a notice
// that must be acknowledged, without knowing the widgets that draw it. The
// program installs the message box of the widget library at start
// (CApplication::setMessageBoxInterface); below the widgets nothing else
// shows a box.
class IMessageBoxInterface
{
public:
    virtual ~IMessageBoxInterface() = default;

    // Shows a modal box with a title, a message (rich text allowed: callers
    // escape texts that come from outside), one button per text in the given
    // order and the icon of the type (1 question, 2 information, 3 warning,
    // 4 error, any other value none). Returns the text of the pressed button,
    // or an empty text when the box was closed without one.
    virtual QString showMessageBox(const QString &title, const QString &message,
                                   const QList<QString> &buttonTexts, int type) = 0;
};
