/*
 * Stores a path on a push button and emits it from a slot.
 */
#include "CCustomFileDialogButton.h"

CCustomFileDialogButton::CCustomFileDialogButton(QWidget *parent)
    : QPushButton(parent)
{
}

void CCustomFileDialogButton::setPath(const QString &path)
{
    m_path = path;
}

QString CCustomFileDialogButton::getPath() const
{
    return m_path;
}

// The constructor leaves clicked() unconnected to this slot; before setPath() it sends an empty
// path.
void CCustomFileDialogButton::slotCustomButtonClicked()
{
    emit signalCustomButtonText(m_path);
}
