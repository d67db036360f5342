#pragma once

#include "CCustomDialog.h"

#include <QList>
#include <QString>

namespace CustomMessageBox {
enum MessageType { Question = 1, Information = 2, Warning = 3, Error = 4 };
}

// The one message box of the console: a title, a message beside the icon of
// its type and one button per caption, right-aligned in the given order.
// The message is shown as rich text when it looks like HTML ("<br>" breaks
// lines): a caller escapes texts that come from the server first
// (CUtil::escapedForHTML). Each box serves one showMessageBox call.
class CCustomMessageBox : public CCustomDialog
{
    Q_OBJECT
public:
    explicit CCustomMessageBox(QWidget *parent = nullptr);

    // Runs the box modally; returns the caption of the pressed button, or an
    // empty text when the box was closed with its cross.
    QString showMessageBox(const QString &title, const QString &message, const QList<QString> &buttonTexts,
                           CustomMessageBox::MessageType type);

public slots:
    // Keeps the caption of the pressed button and closes the box.
    void slotButtonText(const QString &buttonText);

private:
    QString m_buttonText;
};
