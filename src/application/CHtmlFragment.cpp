/*
 * Strings fixed markup and the caller's contents together in m_html, in the order of the calls.
 * The builders go through append(), which returns the object, so that calls can be chained.
 * Nesting is not checked: the caller pairs each opening with its closing.
 */
#include "CHtmlFragment.h"

#include "CUtil.h"

namespace {

QString cellOpening(int width)
{
    // Shared by the grey and plain cells, so that their alignment and width are written alike.
    return QStringLiteral("<td valign=middle width=") + QString::number(width) + QLatin1Char('>');
}

} // namespace

CHtmlFragment &CHtmlFragment::append(const QString &piece)
{
    m_html += piece;
    return *this;
}

CHtmlFragment &CHtmlFragment::pageOpening()
{
    return append(QStringLiteral("<html><body>"));
}

CHtmlFragment &CHtmlFragment::pageClosing()
{
    return append(QStringLiteral("</body></html>"));
}

CHtmlFragment &CHtmlFragment::titleBlock(const QString &escapedTitle, const QString &prefix)
{
    // The prefix goes in unescaped, as it may be markup itself.
    return append(QStringLiteral("<div class='titleStyle'><b>") + prefix + escapedTitle + QStringLiteral("</b></div>"));
}

CHtmlFragment &CHtmlFragment::rowTableOpening()
{
    // Opens no row: a caller using this in place of rowOpening() appends the row's start itself.
    return append(QStringLiteral("<table class='tableStyle' cellspacing=0  cellpadding=0  border=0>"));
}

CHtmlFragment &CHtmlFragment::rowOpening()
{
    return rowTableOpening().append(QStringLiteral("<tr>"));
}

CHtmlFragment &CHtmlFragment::rowClosing()
{
    // Closes row and table together, the counterpart of rowOpening().
    return append(QStringLiteral("</tr></table>"));
}

CHtmlFragment &CHtmlFragment::greyCell(int width, const QString &content)
{
    return append(cellOpening(width) + QStringLiteral("<font color=grey>") + content + QStringLiteral("</font></td>"));
}

CHtmlFragment &CHtmlFragment::plainCell(int width, const QString &content)
{
    return append(cellOpening(width) + content + QStringLiteral("</td>"));
}

CHtmlFragment &CHtmlFragment::greySpanningCell(const QString &content)
{
    return append(QStringLiteral(" <td colspan=2><font color=grey>") + content + QStringLiteral("</td>"));
}

CHtmlFragment &CHtmlFragment::ingestDateCells(qint64 ingestDate)
{
    append(QStringLiteral("<td valign=middle width=16><img src=:/images/clipIngest></td>"));
    return greyCell(80, CUtil::secondsToDateFormat(ingestDate));
}
