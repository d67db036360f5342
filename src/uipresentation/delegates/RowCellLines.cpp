#include "RowCellLines.h"

#include "CSafeTextDocument.h"
#include "CUtil.h"

#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QtMath>

namespace {

const QString RowTableOpening = QStringLiteral("<table class='tableStyle' cellspacing=0  cellpadding=0  border=0><tr>");
const QString RowTableClosing = QStringLiteral("</tr></table>");
// Cells this narrow hold a picture that belongs to the cell after it.
constexpr int PictureCellWidth = 16;

struct Row
{
    qsizetype start = -1; // of the table's opening
    qsizetype end = -1;   // behind the table's closing
    QStringList cells;
    QList<int> widths;
};

// The row of the record's table, when every piece of it is a cell of a
// fixed width.
Row rowOf(const QString &html)
{
    Row row;
    const qsizetype opening = html.indexOf(RowTableOpening);
    if (opening < 0)
        return row;
    const qsizetype first = opening + RowTableOpening.size();
    const qsizetype closing = html.indexOf(RowTableClosing, first);
    if (closing < 0)
        return row;
    static const QRegularExpression cell(QStringLiteral("<td valign=middle width=(\\d+)>.*?</td>"),
        QRegularExpression::DotMatchesEverythingOption);
    qsizetype at = first;
    while (at < closing) {
        const QRegularExpressionMatch match
            = cell.match(html, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!match.hasMatch() || match.capturedEnd(0) > closing)
            return Row();
        row.cells.append(match.captured(0));
        row.widths.append(match.captured(1).toInt());
        at += match.capturedLength(0);
    }
    row.start = opening;
    row.end = closing + RowTableClosing.size();
    return row;
}

// The width a cell takes in the drawn row: its declared width, or more when
// its text is wider and cannot wrap (the row's document is laid out
// unbounded), as a composition's format is in its 60-pixel cell.
int drawnWidth(const QString &cell)
{
    CSafeTextDocument document;
    document.setDefaultStyleSheet(CUtil::getHTMLStyleSheet());
    document.setHtml(RowTableOpening + cell + RowTableClosing);
    return qCeil(document.idealWidth() - 2 * document.documentMargin());
}

// The drawn widths of the row's cells. Every row of one form (the same
// declared widths) takes the widths its first row had in the application's
// font: rows of a kind keep one height, which the delegates measure once.
QList<int> drawnWidths(const Row &row)
{
    static QHash<QString, QList<int>> widthsByForm;
    QString form = QGuiApplication::font().key();
    for (int width : row.widths)
        form += QLatin1Char('/') + QString::number(width);
    auto known = widthsByForm.constFind(form);
    if (known != widthsByForm.cend())
        return *known;
    QList<int> widths;
    for (int i = 0; i < row.cells.size(); ++i)
        widths.append(qMax(row.widths.at(i), drawnWidth(row.cells.at(i))));
    if (widthsByForm.size() > 64)
        widthsByForm.clear();
    widthsByForm.insert(form, widths);
    return widths;
}

// The cells of each line.
QList<QStringList> lines(const Row &row, int width)
{
    const QList<int> widths = drawnWidths(row);
    QList<QStringList> result;
    QStringList line;
    int used = 0;
    for (int i = 0; i < row.cells.size();) {
        // A picture cell goes with the cell after it.
        const int count = row.widths.at(i) <= PictureCellWidth && i + 1 < row.cells.size() ? 2 : 1;
        int needed = 0;
        for (int k = 0; k < count; ++k)
            needed += widths.at(i + k);
        if (!line.isEmpty() && used + needed > width) {
            result.append(line);
            line.clear();
            used = 0;
        }
        for (int k = 0; k < count; ++k)
            line.append(row.cells.at(i + k));
        used += needed;
        i += count;
    }
    if (!line.isEmpty())
        result.append(line);
    return result;
}

} // namespace

namespace RowCellLines {

QString fitted(const QString &html, int width)
{
    if (width <= 0)
        return html;
    const Row row = rowOf(html);
    if (row.start < 0)
        return html;
    const QList<QStringList> rowLines = lines(row, width);
    if (rowLines.size() < 2)
        return html;
    QString tables;
    for (const QStringList &line : rowLines)
        tables += RowTableOpening + line.join(QString()) + RowTableClosing;
    return html.left(row.start) + tables + html.mid(row.end);
}

} // namespace RowCellLines
