#include "RowDocumentPainting.h"

#include <QAbstractTextDocumentLayout>
#include <QModelIndex>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextDocument>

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

void drawRowDocument(QPainter *painter, QTextDocument &document, const QRect &clip,
    const QStyleOptionViewItem &option, bool onSelection)
{
    QAbstractTextDocumentLayout::PaintContext context;
    if (onSelection)
        context.palette.setColor(QPalette::Text, option.palette.color(QPalette::HighlightedText));
    painter->save();
    if (clip.isValid()) {
        painter->setClipRect(clip);
        context.clip = clip;
    }
    document.documentLayout()->draw(painter, context);
    painter->restore();
}
