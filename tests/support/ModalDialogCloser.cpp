/*
 * Polls every 10 ms for an active modal widget, notes its title and label texts, and closes it;
 * the timer also fires inside a dialog's own event loop.
 */
#include "ModalDialogCloser.h"

#include "DialogTexts.h"

#include <QApplication>
#include <QWidget>

namespace PendrelTest {

ModalDialogCloser::ModalDialogCloser(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &ModalDialogCloser::closeActiveModal);
    m_timer.start(10);
}

void ModalDialogCloser::closeActiveModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    m_titles.append(dialogTitle(modal));
    m_texts.append(dialogTexts(modal));
    modal->close();
}

} // namespace PendrelTest
