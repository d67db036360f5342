#include "CCustomAddInputClipDialog.h"

#include "CInputClip.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

CCustomAddInputClipDialog::CCustomAddInputClipDialog(QWidget *parent, bool editMode, bool durationRequired)
    : CCustomDialog(parent)
    , m_durationRequired(durationRequired)
    , m_clip(std::make_unique<CInputClip>())
{
    setWindowTitle(editMode ? tr("Edit alternative clip") : tr("New alternative clip"));
    m_descriptionEdit = new QLineEdit(this);
    m_descriptionEdit->setObjectName(QStringLiteral("m_descriptionEdit"));
    m_durationSpin = new QSpinBox(this);
    m_durationSpin->setObjectName(QStringLiteral("m_durationSpin"));
    m_durationSpin->setRange(0, 24 * 3600);
    m_durationSpin->setSuffix(QStringLiteral(" s"));
    m_inputTypeCombo = new QComboBox(this);
    m_inputTypeCombo->setObjectName(QStringLiteral("m_inputTypeCombo"));
    m_inputTypeCombo->addItems({QStringLiteral("HDMI"), QStringLiteral("SDI"), QStringLiteral("LIVE_IP_STREAMING")});
    m_errorLabel = new QLabel(this);
    m_errorLabel->setObjectName(QStringLiteral("m_errorLabel"));
    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("m_okButton"));
    auto *cancel = new QPushButton(tr("Cancel"), this);

    auto *form = new QFormLayout;
    form->addRow(tr("Description"), m_descriptionEdit);
    form->addRow(tr("Duration"), m_durationSpin);
    form->addRow(tr("Input type"), m_inputTypeCombo);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(cancel);
    auto *content = new QVBoxLayout;
    content->addLayout(form);
    content->addWidget(m_errorLabel);
    content->addLayout(buttons);
    setLayout(content);

    connect(m_descriptionEdit, &QLineEdit::textChanged, this, &CCustomAddInputClipDialog::slotUpdateState);
    connect(m_durationSpin, qOverload<int>(&QSpinBox::valueChanged), this,
        &CCustomAddInputClipDialog::slotUpdateState);
    connect(m_okButton, &QPushButton::clicked, this, &CCustomAddInputClipDialog::slotAccept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    slotUpdateState();
}

void CCustomAddInputClipDialog::setTitleList(const QStringList &titles)
{
    m_titles = titles;
    slotUpdateState();
}

void CCustomAddInputClipDialog::setInputClipInfo(CInputClip *clip)
{
    if (!clip)
        return;
    *m_clip = *clip;
    m_descriptionEdit->setText(clip->getTitle());
    m_durationSpin->setValue(int(clip->getDurationInMilliseconds() / 1000));
    const int type = m_inputTypeCombo->findText(clip->getInputType());
    if (type >= 0)
        m_inputTypeCombo->setCurrentIndex(type);
    slotUpdateState();
}

void CCustomAddInputClipDialog::getInputClipInfo(CInputClip &clip) const
{
    clip = *m_clip;
    clip.setTitle(m_descriptionEdit->text().trimmed());
    clip.setDurationInMilliseconds(quint64(m_durationSpin->value()) * 1000);
    clip.setInputType(m_inputTypeCombo->currentText());
}

void CCustomAddInputClipDialog::slotUpdateState()
{
    const QString description = m_descriptionEdit->text().trimmed();
    QString error;
    if (m_titles.contains(description))
        error = tr("An alternative clip with this description already exists");
    m_errorLabel->setText(error);
    m_okButton->setEnabled(!description.isEmpty() && error.isEmpty()
        && (!m_durationRequired || m_durationSpin->value() > 0));
}

void CCustomAddInputClipDialog::slotAccept()
{
    if (m_okButton->isEnabled())
        accept();
}
