/*
 * Offers the modes of kModes in a combo box and remembers whether Ok ended the dialog with a
 * different one. setText stores the starting mode and selects it, and each change of index passes
 * the current text to slotDisableOk. Ok compares the choice with the stored mode, Cancel reports
 * no change, and the result is read through getSelectionStatus and getText afterwards.
 */
#include "CStereoscopicOutputModeDialog.h"

#include "CCustomComboBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// The server's names of the modes, shown as they are.
const QStringList kModes = {QStringLiteral("FORCE 2D"), QStringLiteral("FORCE 3D"), QStringLiteral("AUTO")};

} // namespace

CStereoscopicOutputModeDialog::CStereoscopicOutputModeDialog(QWidget *parent)
    : CCustomDialog(parent, true), m_modeComboBox(nullptr), m_okButton(nullptr), m_selectionChanged(false)
{
    setupUi();
}

void CStereoscopicOutputModeDialog::setupUi()
{
    auto *label = new QLabel(tr("Enter new Stereoscopic Output Mode"));
    m_modeComboBox = new CCustomComboBox(true, nullptr);
    m_modeComboBox->addItems(kModes);
    // The combo box hints at its current size: it starts at the size its
    // items need, not at the default size of a widget made without a parent.
    m_modeComboBox->resize(m_modeComboBox->QComboBox::sizeHint());
    m_okButton = new QPushButton(tr("Ok"));
    auto *cancelButton = new QPushButton(tr("Cancel"));

    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->addWidget(m_okButton);
    buttonLayout->addWidget(cancelButton);
    auto *contentLayout = new QVBoxLayout;
    contentLayout->addWidget(label);
    contentLayout->addWidget(m_modeComboBox);
    contentLayout->addLayout(buttonLayout);
    // The widgets were made without a parent; installing the layout makes them children of the
    // dialog.
    setLayout(contentLayout);

    connect(m_okButton, &QPushButton::clicked, this, &CStereoscopicOutputModeDialog::slotCloseOnOk);
    connect(cancelButton, &QPushButton::clicked, this, &CStereoscopicOutputModeDialog::slotCloseOnCancel);
    // Connected after the items are added, so filling the box does not call slotDisableOk. The
    // signal carries an index, so the text is read from the box.
    connect(m_modeComboBox, &QComboBox::currentIndexChanged, this,
            [this](int) { slotDisableOk(m_modeComboBox->currentText()); });
}

void CStereoscopicOutputModeDialog::setText(const QString &mode)
{
    m_oldText = mode;
    // An unknown mode gives index -1, which clears the selection; the text is then empty and
    // slotDisableOk turns Ok off.
    m_modeComboBox->setCurrentIndex(getIndexFromText(mode));
}

QString CStereoscopicOutputModeDialog::getText() const
{
    return m_modeComboBox->currentText();
}

bool CStereoscopicOutputModeDialog::getSelectionStatus() const
{
    return m_selectionChanged;
}

int CStereoscopicOutputModeDialog::getIndexFromText(const QString &mode)
{
    return int(kModes.indexOf(mode));
}

void CStereoscopicOutputModeDialog::slotCloseOnOk()
{
    // Without an earlier setText, m_oldText is empty and any chosen mode counts as a change.
    m_selectionChanged = m_modeComboBox->currentText() != m_oldText;
    // Cancel passes 0 as well, so the dialog's result code does not tell the two buttons apart.
    done(0);
}

void CStereoscopicOutputModeDialog::slotCloseOnCancel()
{
    m_selectionChanged = false;
    done(0);
}

void CStereoscopicOutputModeDialog::slotDisableOk(const QString &text)
{
    m_okButton->setEnabled(!text.isEmpty());
}
