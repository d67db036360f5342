/*
 * Shows a value either through QLabel or through a document of its own, chosen by m_format.
 * setContent() makes the document for rich text and deletes it for plain text, so m_document is
 * non-null exactly while isRich() holds. The size hints and paintEvent() rely on that and use the
 * document without a null check.
 */
#include "CSafeRichTextLabel.h"

#include "CSafeTextDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QtMath>

CSafeRichTextLabel::CSafeRichTextLabel(QWidget *parent)
    : QLabel(parent)
{
    // QLabel's default format guesses whether a text is markup; fixing it to plain text keeps tags
    // in a plain value literal.
    QLabel::setTextFormat(Qt::PlainText);
}

CSafeRichTextLabel::~CSafeRichTextLabel() = default;

void CSafeRichTextLabel::setContent(const QString &text, Qt::TextFormat format)
{
    m_content = text;
    m_format = format == Qt::RichText ? Qt::RichText : Qt::PlainText;
    if (isRich()) {
        if (!m_document) {
            m_document = new CSafeTextDocument(this);
            m_document->setDocumentMargin(0);
        }
        // Empties the base label, so that it does not keep the plain text shown before.
        QLabel::setText(QString());
        updateDocumentLook();
        m_document->setHtml(text);
    } else {
        delete m_document;
        m_document = nullptr;
        QLabel::setText(text);
    }
    updateGeometry();
    update();
}

QSize CSafeRichTextLabel::sizeHint() const
{
    if (!isRich())
        return QLabel::sizeHint();
    const QMargins margins = contentsMargins();
    const QSizeF size = m_document->documentLayout()->documentSize();
    // Fractions are rounded up so the last pixel is not cut: an ideal width of 40.2 with margins
    // of 3 and 3 gives 41 + 6 = 47.
    return QSize(qCeil(m_document->idealWidth()) + margins.left() + margins.right(),
                 qCeil(size.height()) + margins.top() + margins.bottom());
}

QSize CSafeRichTextLabel::minimumSizeHint() const
{
    return isRich() ? sizeHint() : QLabel::minimumSizeHint();
}

void CSafeRichTextLabel::paintEvent(QPaintEvent *event)
{
    if (!isRich()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect();
    const qreal height = m_document->documentLayout()->documentSize().height();
    qreal top = area.top();
    // A document 16 high in an area of 40 starts 12 down. One taller than the area gives a
    // negative offset, which qMax turns into 0, so its top stays visible.
    if (alignment() & Qt::AlignVCenter)
        top += qMax<qreal>(0, (area.height() - height) / 2);
    painter.translate(area.left(), top);
    painter.setClipRect(QRectF(0, 0, area.width(), area.height()));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // The document draws with the Text role, while a label's colour is that of its foreground
    // role; copying it over makes both kinds of content look alike.
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    m_document->documentLayout()->draw(&painter, context);
}

void CSafeRichTextLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (m_document && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
        updateDocumentLook();
        updateGeometry();
    }
}

void CSafeRichTextLabel::updateDocumentLook()
{
    m_document->setDefaultFont(font());
}
