#include "CDelegateEditorWidget.h"

#include "CMarqueeLabel.h"

#include <QFontInfo>
#include <QLabel>

CDelegateEditorWidget::CDelegateEditorWidget(QWidget *parent)
    : QFrame(parent), m_scrollLabel(new CMarqueeLabel(this)), m_staticLabel(new QLabel(this))
{
    // See-through: the row under it shows, and the title line takes what
    // the row draws there as its background.
    setAutoFillBackground(false);
    setFrameStyle(QFrame::NoFrame);
    // The list keeps the focus, and with it the focus frame of its current
    // row and the keys; the editor goes when the row is no longer current.
    if (parent)
        setFocusProxy(parent);
    m_scrollLabel->setObjectName(QStringLiteral("m_scrollLabel"));
    m_staticLabel->setObjectName(QStringLiteral("m_staticLabel"));
    m_scrollLabel->setBackdropFromAncestors(true);
    // The title is a server text: always shown literally.
    m_scrollLabel->setTextFormat(Qt::PlainText);
    m_staticLabel->setTextFormat(Qt::RichText);
    m_staticLabel->hide();
    // The row's last pixel row is its divider: the editor leaves it alone.
    setContentsMargins(0, 0, 0, 1);
    placeLabels();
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

void CDelegateEditorWidget::setTitleLook(const QRect &place, int baseline, const QFont &font, const QColor &colour)
{
    if (place == m_titlePlace && baseline == m_titleBaseline && font == m_titleFont && colour == m_titleColour)
        return;
    const bool restyled = !(font == m_titleFont) || colour != m_titleColour;
    m_titlePlace = place;
    m_titleBaseline = baseline;
    m_titleFont = font;
    m_titleColour = colour;
    if (restyled) {
        // A style sheet's colour and font size for every widget would win
        // over the label's own palette and font: the label's own sheet says
        // them.
        m_scrollLabel->setFont(font);
        m_scrollLabel->setStyleSheet(QStringLiteral("color: rgba(%1, %2, %3, %4); font-size: %5px; font-weight: %6;")
                                         .arg(colour.red())
                                         .arg(colour.green())
                                         .arg(colour.blue())
                                         .arg(colour.alpha())
                                         .arg(QFontInfo(font).pixelSize())
                                         .arg(font.weight()));
    }
    m_scrollLabel->setBaseline(baseline);
    placeLabels();
}

void CDelegateEditorWidget::startScroll(int delay)
{
    m_scrollLabel->startScroll(delay);
}

void CDelegateEditorWidget::stopScroll()
{
    m_scrollLabel->stopScroll();
}

void CDelegateEditorWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    placeLabels();
}

void CDelegateEditorWidget::placeLabels()
{
    const QRect inside = contentsRect();
    const QRect title = m_titlePlace.isNull()
        ? QRect(inside.left(), inside.top(), inside.width(), m_scrollLabel->sizeHint().height())
        : m_titlePlace;
    m_scrollLabel->setGeometry(title);
    m_staticLabel->setGeometry(QRect(QPoint(inside.left(), title.bottom() + 1), inside.bottomRight()));
}
