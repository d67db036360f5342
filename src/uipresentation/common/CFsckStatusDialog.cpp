/*
 * Builds the box for a running file system check and keeps its spinner in step with its
 * visibility. setFsckStatus updates the time and startAnimation shows the box; stopAnimation takes
 * it down again. The dialog does not abort anything itself: it passes the button's click on as a
 * signal.
 */
#include "CFsckStatusDialog.h"

#include "CFileSystemCheckStatus.h"
#include "CProgressIndicator.h"
#include "CStorageDialogStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CFsckStatusDialog::CFsckStatusDialog(QWidget *parent)
    : QDialog(parent)
    , m_elapsedTimeLabel(new QLabel(this))
    , m_progressIndicator(new CProgressIndicator(this))
{
    CStorageDialogStyle::apply(this);
    m_elapsedTimeLabel->setTextFormat(Qt::PlainText);
    m_progressIndicator->setObjectName(QStringLiteral("m_progressIndicator"));
    // Hidden until a status arrives or the box is started.
    m_progressIndicator->hide();

    auto *title = new QLabel(tr("File system check in progress"), this);
    title->setTextFormat(Qt::PlainText);
    auto *abortButton = new QPushButton(tr("Abort file system check"), this);

    auto *elapsedRow = new QHBoxLayout;
    elapsedRow->addWidget(m_elapsedTimeLabel);
    elapsedRow->addWidget(m_progressIndicator);
    elapsedRow->addStretch();
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(abortButton);
    buttonRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    // The stretch keeps the title at the top and pushes the time and the button to the bottom.
    layout->addStretch();
    layout->addLayout(elapsedRow);
    layout->addLayout(buttonRow);

    // The click leaves the box open; it goes when stopAnimation is called.
    connect(abortButton, &QPushButton::clicked, this, &CFsckStatusDialog::signalCancelFsck);
}

void CFsckStatusDialog::showProgressIndicator()
{
    m_progressIndicator->setFixedSize(20, 20);
    m_progressIndicator->show();
    m_progressIndicator->startAnimation();
}

void CFsckStatusDialog::hideProgressIndicator()
{
    m_progressIndicator->hide();
    m_progressIndicator->stopAnimation();
}

void CFsckStatusDialog::startAnimation()
{
    showNormal();
    showProgressIndicator();
}

void CFsckStatusDialog::stopAnimation()
{
    if (!isVisible())
        return;
    hide();
    hideProgressIndicator();
}

void CFsckStatusDialog::setFsckStatus(CFileSystemCheckStatus *status)
{
    // Without a status the last time stays on show and the spinner still runs; with one of 75
    // seconds the label reads "Elapsed time 75 seconds".
    if (status) {
        m_elapsedTimeLabel->setText(QStringLiteral("Elapsed time ") + QString::number(status->getElapsedTimeInSeconds())
                                    + QStringLiteral(" seconds"));
    }
    showProgressIndicator();
}
