/*
 * Builds a one-line input dialog, runs it and reports the answer. getText creates the widgets and
 * blocks in exec(); Ok runs slotSetText, which stores the line and sets m_accepted before closing,
 * while Cancel just closes. getText then reads both members, and neither is reset for a further
 * call.
 */
#include "CCustomInputDialog.h"

#include "CCustomPushButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CCustomInputDialog::CCustomInputDialog(QWidget *parent)
    : CCustomDialog(parent, true), m_accepted(false), m_lineEdit(nullptr), m_okButton(nullptr),
      m_cancelButton(nullptr)
{ }

QString CCustomInputDialog::getText(const QString &title, const QString &label, const QString &text, bool *ok)
{
    setWindowTitle(title);
    auto *textLabel = new QLabel(label);
    m_lineEdit = new QLineEdit(text);

    m_okButton = new CCustomPushButton(nullptr, -1);
    m_okButton->setText(tr("Ok"));
    m_okButton->setObjectName(QStringLiteral("CCustomMessageBoxButton"));
    m_cancelButton = new CCustomPushButton(nullptr, -1);
    m_cancelButton->setText(tr("Cancel"));
    m_cancelButton->setObjectName(QStringLiteral("CCustomMessageBoxButton"));
    connect(m_okButton, &QPushButton::clicked, this, &CCustomInputDialog::slotSetText);
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);

    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->addStretch();
    buttonLayout->addWidget(m_okButton);
    buttonLayout->addWidget(m_cancelButton);
    auto *inputLayout = new QHBoxLayout;
    inputLayout->addWidget(textLabel);
    inputLayout->addWidget(m_lineEdit);
    auto *contentLayout = new QVBoxLayout;
    contentLayout->addLayout(inputLayout);
    contentLayout->addLayout(buttonLayout);
    // The label, line and buttons were created without a parent; setLayout makes them children of
    // the dialog, which then deletes them.
    setLayout(contentLayout);
    contentLayout->setSizeConstraint(QLayout::SetFixedSize);

    exec();
    // ok may be null. After Cancel m_accepted is still false and m_text still empty.
    if (ok)
        *ok = m_accepted;
    return m_text;
}

void CCustomInputDialog::slotSetText()
{
    m_text = m_lineEdit->text();
    m_accepted = true;
    close();
}
