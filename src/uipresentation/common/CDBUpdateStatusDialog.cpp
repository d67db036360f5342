/*
 * Shows a wait message with a spinner while the content database updates; startAnimation() opens
 * the dialog and starts the spinner, and stopAnimation() undoes both.
 */
#include "CDBUpdateStatusDialog.h"

#include "CProgressIndicator.h"
#include "CStorageDialogStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CDBUpdateStatusDialog::CDBUpdateStatusDialog(QWidget *parent)
    : QDialog(parent)
    , m_progressIndicator(new CProgressIndicator(this))
{
    CStorageDialogStyle::apply(this);
    m_progressIndicator->setObjectName(QStringLiteral("m_progressIndicator"));
    // An explicitly hidden child stays hidden when its dialog is shown, so the spinner appears
    // only through showProgressIndicator().
    m_progressIndicator->hide();

    auto *text = new QLabel(
        tr("Content database update in progress... <br>This operation can take a few minutes. Please wait."), this);
    // The message holds a line-break tag, which plain text would show literally.
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);

    auto *spinnerRow = new QHBoxLayout;
    spinnerRow->addStretch();
    spinnerRow->addWidget(m_progressIndicator);
    spinnerRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addStretch();
    layout->addLayout(spinnerRow);
    layout->addStretch();
}

void CDBUpdateStatusDialog::showProgressIndicator()
{
    m_progressIndicator->setFixedSize(30, 30);
    m_progressIndicator->show();
    m_progressIndicator->startAnimation();
}

void CDBUpdateStatusDialog::hideProgressIndicator()
{
    m_progressIndicator->hide();
    m_progressIndicator->stopAnimation();
}

void CDBUpdateStatusDialog::startAnimation()
{
    // Returns at once, unlike exec(), and also restores a minimized dialog.
    showNormal();
    showProgressIndicator();
}

void CDBUpdateStatusDialog::stopAnimation()
{
    // A repeated stop finds the dialog hidden and changes nothing.
    if (!isVisible())
        return;
    hide();
    hideProgressIndicator();
}

// Leaves the dialog's own visibility to the caller.
void CDBUpdateStatusDialog::showDBUdateStatus()
{
    showProgressIndicator();
}
