/*
 * A modal dialog that can be shown repeatedly: each call refills title, icon, text and buttons,
 * then blocks in exec() until the dialog closes. The click handler leaves the button's text in
 * m_pressedButton, which is read once exec() has returned.
 */
#include "CCustomMessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

CCustomMessageBox::CCustomMessageBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_iconLabel(new QLabel(this)),
      m_textLabel(new QLabel(this)),
      m_buttonLayout(new QHBoxLayout)
{
    setModal(true);
    m_textLabel->setWordWrap(true);

    auto *contentLayout = new QHBoxLayout;
    contentLayout->addWidget(m_iconLabel, 0, Qt::AlignTop);
    contentLayout->addWidget(m_textLabel, 1);

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(contentLayout);
    // The main layout takes ownership of the button layout, which was created without a parent.
    mainLayout->addLayout(m_buttonLayout);
}

CCustomMessageBox::~CCustomMessageBox() = default;

QString CCustomMessageBox::showMessageBox(const QString &title, const QString &text,
                                          const QList<QString> &buttons,
                                          CustomMessageBox::MessageType type)
{
    setWindowTitle(title);
    m_iconLabel->setPixmap(QPixmap(iconPath(type)));
    m_textLabel->setText(text);
    setButtons(buttons);
    // Otherwise closing the dialog by its window button would return the answer of the previous
    // call.
    m_pressedButton.clear();
    exec();
    return m_pressedButton;
}

void CCustomMessageBox::setButtons(const QList<QString> &buttons)
{
    // takeAt gives up ownership, so widget and item are both deleted here. The stretch has no
    // widget; deleting its null pointer does nothing.
    while (QLayoutItem *item = m_buttonLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_buttonLayout->addStretch();
    for (const QString &buttonText : buttons) {
        auto *button = new QPushButton(buttonText, this);
        // The text is captured by value because the handler runs long after the loop. Buttons with
        // equal texts give the same answer.
        connect(button, &QPushButton::clicked, this, [this, buttonText] {
            m_pressedButton = buttonText;
            accept();
        });
        m_buttonLayout->addWidget(button);
    }
}

QString CCustomMessageBox::iconPath(CustomMessageBox::MessageType type)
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
    // Reached for a number outside the enum; the empty path gives a null pixmap, so no icon is
    // shown.
    return QString();
}
