#include "CListReadFailureBar.h"

#include "CReadFailureText.h"
#include "ResultCode.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

CListReadFailureBar::CListReadFailureBar(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("m_listReadFailureBar"));
    // Dark red on a light tint: read as a failure, legible on any screen.
    setStyleSheet(QStringLiteral("#m_listReadFailureBar { background: #fbe3e3; border: 1px solid #c05050; }"
                                 "#m_listReadFailureText { color: #7a1010; }"));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("m_listReadFailureText"));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_retryButton = new QPushButton(tr("Retry"), this);
    m_retryButton->setObjectName(QStringLiteral("m_listReadFailureRetry"));
    m_retryButton->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_retryButton, 0, Qt::AlignVCenter);
    connect(m_retryButton, &QPushButton::clicked, this, &CListReadFailureBar::signalRetry);
    hide();
}

void CListReadFailureBar::setReadResult(int resultCode)
{
    if (resultCode == ResultCode::Success) {
        hide();
        return;
    }
    m_text->setText(tr("The list could not be read from the server: %1. The rows shown are those of the last "
                       "read and take no changes until it is read.")
                        .arg(CReadFailureText::reason(resultCode)));
    show();
}

QString CListReadFailureBar::text() const
{
    return m_text->text();
}
