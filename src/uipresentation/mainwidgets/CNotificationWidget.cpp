#include "CNotificationWidget.h"

#include "CIconCache.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char *const InnerStyle =
    ".QWidget { background-color: rgba(0, 0, 0, 75%); border-width: 1px; border-style: solid; "
    "border-radius: 10px; border-color: #555555; } .QWidget:hover { background-color: rgba(68, 68, 68, 75%); "
    "border-width: 2px; border-style: solid; border-radius: 10px; border-color: #ffffff; }";

QString severityIcon(ErrorSeverityLevel severity)
{
    switch (severity) {
    case ErrorSeverityLevel::Success:
        return QStringLiteral(":/images/okGreen");
    case ErrorSeverityLevel::Warning:
        return QStringLiteral(":/images/iconWarning");
    default:
        return QStringLiteral(":/images/iconError");
    }
}

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(text);
    return label;
}

// A layout and the layouts within it forget the sizes they hold (a layout's
// own invalidation leaves its nested layouts' sizes).
void invalidateWithNested(QLayout *layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout *nested = layout->itemAt(i)->layout())
            invalidateWithNested(nested);
    }
    layout->invalidate();
}

} // namespace

CNotificationWidget::CNotificationWidget(QWidget *parent, QString title, QString text, bool withButton)
    // A window of its own over the main window, never a popup: a popup
    // takes every click of the application while it is shown (a click
    // beside it only closes it, and the page beneath never gets it) and
    // grabs the keyboard.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_withButton(withButton)
    , m_innerWidget(new QWidget(this))
    , m_iconLabel(new QLabel(m_innerWidget))
    , m_titleLabel(plainLabel(title, m_innerWidget))
    , m_textLabel(plainLabel(text, m_innerWidget))
    , m_button(new QPushButton(m_innerWidget))
{
    // Shown, it leaves the keyboard where the operator works.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    m_innerWidget->setStyleSheet(QLatin1String(InnerStyle));

    m_iconLabel->setMaximumSize(32, 32);
    m_iconLabel->setScaledContents(true);
    setIcon(QStringLiteral(":/images/iconError"));

    // The labels wrap: with a button they leave it the room of its caption.
    m_titleLabel->setMinimumWidth(withButton ? 100 : 150);
    m_titleLabel->setStyleSheet(QStringLiteral("QLabel { color: #ffffff; font-weight: bold; font-size: 12px; }"));
    m_textLabel->setMinimumHeight(40);
    m_textLabel->setMinimumWidth(withButton ? 100 : 200);
    m_textLabel->setStyleSheet(QStringLiteral("QLabel { color: #ffffff; font-size: 10px; }"));

    m_button->setObjectName(QStringLiteral("m_notificationButton"));
    auto *buttonLayout = new QVBoxLayout;
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    if (withButton) {
        // The main window titles a lost connection with this text.
        m_button->setText(title == QObject::tr("Connection failure") ? tr("Re-connect") : tr("Re-login"));
        // At least 70 x 30, wider where the caption needs it.
        m_button->setStyleSheet(
            QStringLiteral("QPushButton { color: #111111; min-width: 70px; min-height: 30px; padding: 0px 8px; }"
                           "QPushButton:disabled { color: #6e6e6e; }"));
        buttonLayout->addStretch();
        buttonLayout->addWidget(m_button);
        buttonLayout->addStretch();
        connect(m_button, &QPushButton::clicked, this, &CNotificationWidget::slotClose);
    } else {
        m_button->setIcon(QIcon(QStringLiteral(":/images/error.svg")));
        m_button->setStyleSheet(QStringLiteral("QPushButton { color: #eeeeee; width: 5px; height: 5px; }"));
        buttonLayout->addWidget(m_button);
        buttonLayout->addStretch();
        connect(m_button, &QPushButton::clicked, this, &CNotificationWidget::slotNotificationHide);
    }

    auto *texts = new QVBoxLayout;
    texts->addWidget(m_titleLabel);
    texts->addWidget(m_textLabel);
    auto *innerLayout = new QHBoxLayout(m_innerWidget);
    innerLayout->addWidget(m_iconLabel);
    innerLayout->addLayout(texts);
    innerLayout->addStretch();
    innerLayout->addLayout(buttonLayout);

    // The rounded box fills the pop-up: its room goes to the texts and the
    // button's caption.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_innerWidget);
}

void CNotificationWidget::SetPosition(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
    const QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    if (window && window->isMinimized()) {
        showMinimized();
        activateWindow();
    } else {
        show();
    }
}

void CNotificationWidget::updateText(ErrorSeverityLevel severity, QString title, QString text)
{
    m_titleLabel->setText(title);
    m_textLabel->setText(text);
    setIcon(severityIcon(severity));
}

QString CNotificationWidget::title() const
{
    return m_titleLabel->text();
}

int CNotificationWidget::heightForTexts(int width) const
{
    // The labels' fonts come from their style sheets, applied at polish.
    ensurePolished();
    // Measured afresh: a hidden pop-up's layouts keep the sizes of its
    // earlier texts.
    QLayout *texts = m_innerWidget->layout();
    invalidateWithNested(texts);
    layout()->invalidate();
    const int inner = texts->hasHeightForWidth() ? texts->totalHeightForWidth(width)
                                                 : texts->totalSizeHint().height();
    const QMargins outer = layout()->contentsMargins();
    return inner + outer.top() + outer.bottom();
}

QString CNotificationWidget::text() const
{
    return m_textLabel->text();
}

void CNotificationWidget::slotNotificationHide()
{
    emit signalNotificationClose();
    hide();
}

void CNotificationWidget::slotClose()
{
    close();
    deleteLater();
    // Last: the road it starts may ask a question, during which the quit
    // may end and delete the manager; this pop-up goes only once the click
    // has returned.
    emit signalDialogClosed();
}

void CNotificationWidget::setIcon(const QString &path)
{
    m_iconPath = path;
    m_iconLabel->setPixmap(CIconCache::icon(path).pixmap(64, 64));
}
