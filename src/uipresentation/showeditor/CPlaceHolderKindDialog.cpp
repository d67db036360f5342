/*
 * Lets the operator pick a clip kind from a list with colour swatches and records whether Ok or
 * Cancel closed the dialog. A caller preselects a kind with setCurrentText, shows the dialog, then
 * reads getStatus and, if that is true, getSelectedText.
 */
#include "CPlaceHolderKindDialog.h"

#include "CUtil.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

CPlaceHolderKindDialog::CPlaceHolderKindDialog(QWidget *parent)
    : CCustomDialog(parent)
{
    setModal(true);
    setupUI();
}

void CPlaceHolderKindDialog::setupUI()
{
    setWindowTitle(tr("Change kind"));
    auto *label = new QLabel(tr("Select new kind"), this);
    m_kindComboBox = new QComboBox(this);
    m_kindComboBox->setObjectName(QStringLiteral("m_kindComboBox"));
    m_kindComboBox->setView(new QListView(m_kindComboBox));
    const int side = style()->pixelMetric(QStyle::PM_ListViewIconSize);
    // The kinds are the server's own words and stay untranslated.
    const QStringList kinds {QStringLiteral("Feature"), QStringLiteral("Trailer"), QStringLiteral("Advertisement"),
        QStringLiteral("Teaser"), QStringLiteral("PSA"), QStringLiteral("Policy"), QStringLiteral("Rating"),
        QStringLiteral("Short"), QStringLiteral("Test"), QStringLiteral("Break"), QStringLiteral("Transitional")};
    // The order matters to setCurrentText, which takes the first match, and the entry's text is
    // what getSelectedText returns.
    for (const QString &kind : kinds) {
        QPixmap swatch(side, side);
        swatch.fill(CUtil::getColorCodeForClipByKind(kind));
        m_kindComboBox->addItem(QIcon(swatch), kind);
    }

    auto *okButton = new QPushButton(tr("Ok"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    auto *cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto *content = new QVBoxLayout;
    content->addWidget(label);
    content->addWidget(m_kindComboBox);
    content->addLayout(buttons);
    setLayout(content);

    connect(okButton, &QPushButton::clicked, this, &CPlaceHolderKindDialog::slotOkPressed);
    connect(cancelButton, &QPushButton::clicked, this, &CPlaceHolderKindDialog::slotCancelPressed);
}

void CPlaceHolderKindDialog::setCurrentText(const QString &text)
{
    // "trailer" selects Trailer, while "t" already stops at Feature. Without a match findText
    // gives -1, which clears the selection, and getSelectedText is then empty.
    m_kindComboBox->setCurrentIndex(m_kindComboBox->findText(text, Qt::MatchContains));
}

QString CPlaceHolderKindDialog::getSelectedText() const
{
    return m_kindComboBox->currentText();
}

void CPlaceHolderKindDialog::slotOkPressed()
{
    // Set before hiding, so that the status is right once the dialog is gone. hide() sets no
    // dialog result, so callers must ask getStatus.
    m_status = true;
    hide();
}

void CPlaceHolderKindDialog::slotCancelPressed()
{
    // The combo box keeps the kind last picked even after Cancel; only the status tells that it
    // does not count.
    m_status = false;
    hide();
}
