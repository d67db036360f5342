/*
 * Builds and runs a message box with an icon, a message and a row of buttons, and returns the
 * caption pressed. showMessageBox lays everything out, gives the label its width and blocks in
 * exec(). A click goes from the button's clicked to its own slotButtonText, then as
 * signalButtonText to the box, which keeps the caption in m_buttonText and closes; without a press
 * that member stays empty.
 */
#include "CCustomMessageBox.h"

#include "CCustomPushButton.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QSize kIconSize(48, 48);

// Widest room the message takes before it wraps: the box stays well inside
// an 800-pixel screen.
constexpr int kMaxMessageWidth = 480;

// A word-wrapped label in a layout of fixed size picks a narrow width of its
// own, and long translations wrapped word by word. The message gets the room
// of its longest line, up to the widest room.
void giveMessageItsRoom(QLabel *label, const QString &message)
{
    // A style sheet's font reaches the label when it is polished; measured earlier, the text could
    // get the width of another font.
    label->ensurePolished();
    // Tags must not count towards the width: "Stop<br>Now" is measured as the two lines Stop and
    // Now.
    const QString text = Qt::mightBeRichText(message) ? QTextDocumentFragment::fromHtml(message).toPlainText()
                                                      : message;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // A widest line of 300 px gives a minimum of 301; one of 900 px gives 480 and wraps.
    label->setMinimumWidth(std::min(widest + 1, kMaxMessageWidth));
}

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
    // Reached when type holds a number outside the enum, which a cast from int allows; the box
    // then sets no icon.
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

    // A flat, disabled button serves as the picture: it takes no clicks.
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
    // Has to follow setLayout: by then the label is a child of the box and is polished with the
    // style sheets that apply there.
    giveMessageItsRoom(messageLabel, message);

    exec();
    return m_buttonText;
}

void CCustomMessageBox::slotButtonText(const QString &buttonText)
{
    m_buttonText = buttonText;
    close();
}
