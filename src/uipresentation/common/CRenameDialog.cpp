/*
 * Edits a title in one line and records how the dialog ended. The text given to setText() is both
 * shown and kept as the reference. Ok compares the line with it and Cancel skips the comparison,
 * yet both end with done(0), so a caller learns the outcome from getSelectionStatus() and not from
 * the result code.
 */
#include "CRenameDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The status starts at 1, so a dialog closed before either button was used reads as unchanged.
CRenameDialog::CRenameDialog(QWidget *parent)
    : CCustomDialog(parent, true), m_lineEdit(nullptr), m_okButton(nullptr), m_selectionStatus(1)
{
    setupUi();
}

void CRenameDialog::setupUi()
{
    auto *label = new QLabel(tr("Enter new title"));
    m_lineEdit = new QLineEdit;
    m_okButton = new QPushButton(tr("Ok"));
    auto *cancelButton = new QPushButton(tr("Cancel"));

    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->addWidget(m_okButton);
    buttonLayout->addWidget(cancelButton);
    auto *contentLayout = new QVBoxLayout;
    contentLayout->addWidget(label);
    contentLayout->addWidget(m_lineEdit);
    contentLayout->addLayout(buttonLayout);
    setLayout(contentLayout);

    connect(m_okButton, &QPushButton::clicked, this, &CRenameDialog::slotCloseOnOk);
    connect(cancelButton, &QPushButton::clicked, this, &CRenameDialog::slotCloseOnCancel);
    // textEdited comes from the user's typing and not from setText(), so a title filled in by code
    // leaves Ok as it was.
    connect(m_lineEdit, &QLineEdit::textEdited, this, &CRenameDialog::slotDisableOk);
}

void CRenameDialog::setText(const QString &title)
{
    m_oldText = title;
    m_lineEdit->setText(title);
    m_lineEdit->selectAll();
}

QString CRenameDialog::getText() const
{
    return m_lineEdit->text();
}

int CRenameDialog::getSelectionStatus() const
{
    return m_selectionStatus;
}

void CRenameDialog::slotCloseOnOk()
{
    m_selectionStatus = m_lineEdit->text() == m_oldText ? 1 : 0;
    done(0);
}

void CRenameDialog::slotCloseOnCancel()
{
    m_selectionStatus = 1;
    done(0);
}

void CRenameDialog::slotDisableOk(const QString &text)
{
    m_okButton->setEnabled(!text.isEmpty());
}
