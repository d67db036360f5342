#include "CReadFailureBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

CReadFailureBar::CReadFailureBar(const Names &names, const QString &retryText, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(names.bar);
    // Dark red on a light tint: read as a failure, legible on any screen.
    setStyleSheet(QStringLiteral("#%1 { background: #fbe3e3; border: 1px solid #c05050; } #%2 { color: #7a1010; }")
                      .arg(names.bar, names.text));
    m_text = new QLabel(this);
    m_text->setObjectName(names.text);
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    // The text wraps to the bar's width; it asks for none of its own.
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_retryButton = new QPushButton(retryText, this);
    m_retryButton->setObjectName(names.retry);
    m_retryButton->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_retryButton, 0, Qt::AlignVCenter);
    connect(m_retryButton, &QPushButton::clicked, this, &CReadFailureBar::signalRetry);
    hide();
}

QString CReadFailureBar::text() const
{
    return m_text->text();
}

void CReadFailureBar::showText(const QString &text)
{
    m_text->setText(text);
    show();
}
