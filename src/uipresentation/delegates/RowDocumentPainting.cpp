#include "RowDocumentPainting.h"

#include "CSafeTextDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QHash>
#include <QModelIndex>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

bool rowOnSelection(const QStyleOptionViewItem &option, const QModelIndex &index, bool filled)
{
    return (option.state & QStyle::State_Selected) && !(filled && index.data(Qt::BackgroundRole).isValid());
}

QString rowHtmlForState(const QString &html, const QStyleOptionViewItem &option, bool onSelection)
{
    static const QLatin1String Grey("<font color=grey>");
    // The grey of the lines under the title, dark enough for their small
    // font on the white list (the named grey gives 3.9:1).
    static const QLatin1String SecondaryGrey("<font color=#5c5c5c>");
    if (!onSelection) {
        if (!html.contains(Grey))
            return html;
        return QString(html).replace(Grey, SecondaryGrey);
    }
    const QString selected
        = QStringLiteral("<font color=") + option.palette.color(QPalette::HighlightedText).name() + QLatin1Char('>');
    QString shown(html);
    shown.replace(Grey, selected);
    shown.replace(QLatin1String("<font color=black>"), selected);
    return shown;
}

QColor rowTextColour(const QStyleOptionViewItem &option, bool onSelection)
{
    // A document's paint context takes the application's palette.
    return onSelection ? option.palette.color(QPalette::HighlightedText) : QPalette().color(QPalette::Text);
}

namespace {
// QTextDocument's default margin around its text, pixels.
constexpr int DocumentMargin = 4;
} // namespace

QFont rowTitleFont()
{
    QFont font = QGuiApplication::font();
    font.setBold(true);
    return font;
}

int rowTextWidth(int cellWidth)
{
    return cellWidth - 2 * DocumentMargin;
}

int rowTitlePrefixWidth(const QString &prefixHtml)
{
    if (prefixHtml.isEmpty())
        return 0;
    // A list draws few of them (the mark of a composition being ingested).
    static QHash<QString, int> widths;
    const auto found = widths.constFind(prefixHtml);
    if (found != widths.constEnd())
        return *found;
    CSafeTextDocument document;
    document.setDocumentMargin(0);
    document.setHtml(QStringLiteral("<b>") + prefixHtml + QStringLiteral("</b>"));
    const int width = qCeil(document.idealWidth());
    if (widths.size() < 64)
        widths.insert(prefixHtml, width);
    return width;
}

RowTitleLine rowTitleLine(QTextDocument &document)
{
    RowTitleLine title;
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        int offset = 0;
        while (offset < text.size() && text.at(offset) == QChar::ObjectReplacementCharacter)
            ++offset;
        if (QStringView(text).mid(offset).trimmed().isEmpty())
            continue;
        // Laid out first: the block's place in the document, its frames and
        // table cells included.
        const QRectF bounds = layout->blockBoundingRect(block);
        const QTextLayout *lines = block.layout();
        if (!lines || lines->lineCount() == 0)
            continue;
        const QPointF origin = bounds.topLeft() - lines->boundingRect().topLeft();
        const QTextLine line = lines->lineForTextPosition(offset);
        if (!line.isValid())
            continue;
        const qreal left = origin.x() + line.cursorToX(offset);
        const qreal right = origin.x() + line.cursorToX(line.textStart() + line.textLength());
        const qreal top = origin.y() + line.y();
        title.place = QRect(QPoint(qFloor(left), qFloor(top)),
            QPoint(qMax(qFloor(left), qCeil(right) - 1), qCeil(top + line.height()) - 1));
        title.baseline = qRound(top + line.ascent()) - title.place.top();
        title.start = block.position() + offset;
        title.end = block.position() + int(text.size());
        // The format of the character before the cursor: the title's first.
        QTextCursor cursor(&document);
        cursor.setPosition(title.start + 1);
        const QTextCharFormat format = cursor.charFormat();
        title.font = format.font().resolve(document.defaultFont());
        if (format.hasProperty(QTextFormat::ForegroundBrush))
            title.colour = format.foreground().color();
        return title;
    }
    return title;
}

void drawRowDocument(QPainter *painter, QTextDocument &document, const QRect &clip,
    const QStyleOptionViewItem &option, bool onSelection, bool withoutTitle)
{
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, rowTextColour(option, onSelection));
    painter->save();
    if (clip.isValid()) {
        painter->setClipRect(clip);
        context.clip = clip;
    }
    if (withoutTitle) {
        // The title's line from the title's start to the cell's right edge
        // is left as the cell's background shows it, and so is all above it
        // there: the title is the row's first line, and the glyphs of a
        // fallback font (a CJK title in a Latin font) may reach above the
        // line into the document's margin. Only the moving title draws the
        // title, within its line.
        const RowTitleLine title = rowTitleLine(document);
        if (title.isValid()) {
            const QRect area = clip.isValid() ? clip : QRect(QPoint(), document.size().toSize());
            const QRect line(QPoint(title.place.left(), qMin(area.top(), title.place.top())),
                QPoint(qMax(area.right(), title.place.right()), title.place.bottom()));
            painter->setClipRegion(QRegion(area).subtracted(line), Qt::IntersectClip);
        }
    }
    document.documentLayout()->draw(painter, context);
    painter->restore();
}
