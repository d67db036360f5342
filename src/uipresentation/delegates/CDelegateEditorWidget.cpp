#include "CDelegateEditorWidget.h"

#include "CMarqueeLabel.h"

#include <QLabel>
#include <QVBoxLayout>

CDelegateEditorWidget::CDelegateEditorWidget(QWidget *parent)
    : QFrame(parent), m_scrollLabel(new CMarqueeLabel(this)), m_staticLabel(new QLabel(this))
{
    setAutoFillBackground(true);
    m_scrollLabel->setObjectName(QStringLiteral("m_scrollLabel"));
    m_staticLabel->setObjectName(QStringLiteral("m_staticLabel"));
    // The title is a server text: always shown literally.
    m_scrollLabel->setTextFormat(Qt::PlainText);
    m_staticLabel->setTextFormat(Qt::RichText);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_scrollLabel);
    layout->addWidget(m_staticLabel);
    setFrameStyle(QFrame::Box);
    setContentsMargins(0, 0, 0, 1);
}

void CDelegateEditorWidget::setTitleData(const QString &title)
{
    m_titleData = title;
    m_scrollLabel->setSpeed(1);
    m_scrollLabel->setAlignment(Qt::AlignHCenter);
    m_scrollLabel->setText(title);
}

void CDelegateEditorWidget::setMetaData(const QString &metaData)
{
    m_metaData = metaData;
    m_staticLabel->setText(metaData);
}

void CDelegateEditorWidget::startScroll(int delay)
{
    m_scrollLabel->startScroll(delay);
}

void CDelegateEditorWidget::stopScroll()
{
    m_scrollLabel->stopScroll();
}
