#include "CShowOpenFailurePanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

CShowOpenFailurePanel::CShowOpenFailurePanel(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("m_showOpenFailurePanel"));
    setStyleSheet(QStringLiteral(
        "#m_showOpenFailurePanel {background-color: rgba(250,0,0,30); border: 1px solid rgba(250,0,0,100)}"
        "#m_showOpenFailureText {color: rgb(40,40,40)}"));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("m_showOpenFailureText"));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_retryButton = new QPushButton(tr("Retry"), this);
    m_retryButton->setObjectName(QStringLiteral("m_showOpenRetryButton"));
    m_retryButton->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_retryButton, 0, Qt::AlignVCenter);
    connect(m_retryButton, &QPushButton::clicked, this, &CShowOpenFailurePanel::signalRetry);
    hide();
}

void CShowOpenFailurePanel::showFailure(const QString &title, const QString &reason)
{
    m_text->setText(tr("\"%1\" could not be opened: %2.").arg(title, reason));
    show();
}

QString CShowOpenFailurePanel::text() const
{
    return m_text->text();
}
