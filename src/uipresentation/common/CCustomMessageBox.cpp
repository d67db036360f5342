#include "CCustomMessageBox.h"

#include "CCustomPushButton.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QSize kIconSize(48, 48);

QString iconPath(CustomMessageBox::MessageType type)
{
    switch (type) {
    case CustomMessageBox::Question:
        return QStringLiteral(":/images/question");
    case CustomMessageBox::Information:
        return QStringLiteral(":/images/information");
    case CustomMessageBox::Warning:
        return QStringLiteral(":/images/iconWarning");
    case CustomMessageBox::Error:
        return QStringLiteral(":/images/error");
    }
    return QString();
}

} // namespace

CCustomMessageBox::CCustomMessageBox(QWidget *parent) : CCustomDialog(parent, true) { }

QString CCustomMessageBox::showMessageBox(const QString &title, const QString &message,
                                          const QList<QString> &buttonTexts, CustomMessageBox::MessageType type)
{
    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->addStretch();
    setWindowTitle(title);

    auto *messageLabel = new QLabel(message);
    messageLabel->setObjectName(QStringLiteral("lblMessage"));
    messageLabel->setWordWrap(true);

    auto *iconButton = new QPushButton(this);
    iconButton->setEnabled(false);
    iconButton->setFlat(true);
    iconButton->setIconSize(kIconSize);
    const QString icon = iconPath(type);
    if (!icon.isEmpty())
        iconButton->setIcon(QIcon(icon));

    for (const QString &buttonText : buttonTexts) {
        auto *button = new CCustomPushButton(nullptr, -1);
        button->setObjectName(QStringLiteral("CCustomMessageBoxButton"));
        button->setText(buttonText);
        connect(button, &QPushButton::clicked, button, &CCustomPushButton::slotButtonText);
        connect(button, &CCustomPushButton::signalButtonText, this, &CCustomMessageBox::slotButtonText);
        buttonLayout->addWidget(button);
    }

    auto *messageLayout = new QHBoxLayout;
    messageLayout->addWidget(iconButton);
    messageLayout->addWidget(messageLabel);

    auto *contentLayout = new QVBoxLayout;
    contentLayout->addLayout(messageLayout);
    contentLayout->addLayout(buttonLayout);
    setLayout(contentLayout);
    contentLayout->setSizeConstraint(QLayout::SetFixedSize);

    exec();
    return m_buttonText;
}

void CCustomMessageBox::slotButtonText(const QString &buttonText)
{
    m_buttonText = buttonText;
    close();
}
