#include "ModalDialogCloser.h"

#include <QApplication>
#include <QLabel>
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
    m_titles.append(modal->windowTitle());
    const QList<QLabel *> labels = modal->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (!label->text().isEmpty())
            m_texts.append(label->text());
    }
    modal->close();
}

} // namespace PendrelTest
