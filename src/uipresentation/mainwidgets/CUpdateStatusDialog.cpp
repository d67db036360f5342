/*
 * Centres one line of text in a dialog: stretches on both sides of the label and above and below
 * its row share the spare space equally.
 */
#include "CUpdateStatusDialog.h"

#include "CStorageDialogStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CUpdateStatusDialog::CUpdateStatusDialog(QWidget *parent)
    : QDialog(parent)
{
    CStorageDialogStyle::apply(this);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(new QLabel(tr("Update in progress... Do not turn off the system"), this));
    row->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(row);
    layout->addStretch();
}
