// HTML helpers of CUtil: the rows' style sheet, content-kind colours,
// escaping, small text fragments, the playlist editor's rows and widget style
// sheets.
#include "CUtil.h"

#include "CCplInfo.h"
#include "CHtmlFragment.h"
#include "CRegularFile.h"

#include <QFile>
#include <QWidget>

#include <cmath>

namespace {

// Builds rich-text fragments for statuses, monitoring values and playlist rows, gives each content
// kind its colour, and loads style sheets into widgets. Titles and other free texts are escaped
// where they enter the markup, so callers pass them raw; a second escaping would show the entities
// themselves. Time texts, colour names and icon paths go in as given. The table fragments share
// class names with the style sheet returned by getHTMLStyleSheet, so both must change together.
struct KindColor
{
    const char *kind;
    int red;
    int green;
    int blue;
};

// Searched from the top for the first match without regard to case, so "feature" finds "Feature".
// A kind that is not listed gets OtherKindColor.
constexpr KindColor KindColors[] = {
    {"Trailer", 220, 134, 217},      {"Teaser", 192, 126, 216},  {"Advertisement", 236, 108, 133},
    {"PSA", 241, 169, 105},          {"Policy", 238, 143, 82},   {"Transitional", 231, 127, 92},
    {"Rating", 141, 166, 222},       {"Feature", 82, 186, 107},  {"Short", 102, 195, 145},
    {"Test", 222, 209, 94},          {"Break", 165, 181, 180},   {"Input", 73, 164, 239},
};
const QColor OtherKindColor(133, 133, 133);

const QString StatusTableOpening = QStringLiteral("<table class='tableStyle' cellspacing=10  cellpadding=0  border=0>");
const QString MonitoringTableOpening =
    QStringLiteral("<table class='tableStyle' cellspacing=10  cellpadding=2  border=0>");

// The screen aspect ratio of a composition ("numerator denominator") as a
// ratio with two decimals; a text that is not two positive numbers is shown
// as it is.
QString aspectRatioText(const QString &ratio)
{
    // Keeping empty parts makes a doubled blank yield three parts, and such a text is then shown
    // unchanged. "185 100" gives two parts and becomes "1.85".
    const QStringList parts = ratio.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (parts.size() == 2) {
        bool numeratorOk = false;
        bool denominatorOk = false;
        const double numerator = parts.at(0).toDouble(&numeratorOk);
        const double denominator = parts.at(1).toDouble(&denominatorOk);
        if (numeratorOk && denominatorOk && std::isfinite(numerator) && std::isfinite(denominator)
            && numerator > 0 && denominator > 0)
            return QString::number(numerator / denominator, 'f', 2);
    }
    return CUtil::escapedForHTML(ratio);
}

} // namespace

// Must be in force in the document that shows the rows: without it the tableStyle and
// automationIcon classes have no effect, and the cue count loses its background image.
QString CUtil::getHTMLStyleSheet()
{
    return QStringLiteral(".tableStyle{ border-color:black;font-size:11px}"
                          " .automationIcon{background-image:url(:/images/cueTabLarge)}"
                          "div.titleStyle{font-weight:bold;}");
}

QColor CUtil::getColorCodeForClipByKind(const QString &kind)
{
    for (const KindColor &entry : KindColors) {
        if (kind.compare(QLatin1String(entry.kind), Qt::CaseInsensitive) == 0)
            return QColor(entry.red, entry.green, entry.blue);
    }
    return OtherKindColor;
}

void CUtil::formatForHTML(QString &text)
{
    // The ampersand has to go first. Replaced last, it would hit the entities just written and
    // turn "&lt;" into "&amp;lt;". Quotes are left alone, so the result suits text between tags,
    // not a quoted attribute value.
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
}

// Takes its argument by value, so the caller's text keeps its raw form for comparisons and
// lookups.
QString CUtil::escapedForHTML(QString text)
{
    formatForHTML(text);
    return text;
}

QString CUtil::getKindWithColorInHtml(const QString &kind)
{
    // The colour is looked up with the raw kind, since only the displayed copy is escaped. name()
    // yields the "#rrggbb" form, which has no blanks and can stand as an unquoted attribute:
    // Feature gives #52ba6b.
    return QStringLiteral("<table><tr><td>") + escapedForHTML(kind) + QStringLiteral("</td><td width=16 bgcolor=")
        + getColorCodeForClipByKind(kind).name() + QStringLiteral("></td></tr></table>");
}

QString CUtil::getHTML(const QString &text)
{
    return QStringLiteral(" <b>") + escapedForHTML(text) + QStringLiteral("</b>");
}

QString CUtil::getHTML(const QString &title, const QString &text)
{
    return CHtmlFragment()
        .titleBlock(escapedForHTML(title))
        .rowOpening()
        .append(QStringLiteral(" <td><font color=grey>") + escapedForHTML(text) + QStringLiteral("</td>"))
        .rowClosing()
        .text();
}

QString CUtil::getHTMLForStatusMessage(const QString &text)
{
    return StatusTableOpening + QStringLiteral("<tr> <td colspan=1 align=right><font color=black><b>")
        + escapedForHTML(text) + QStringLiteral("</b></td></tr></table>");
}

// Returns markup whose aspect ratio and sound configuration are already escaped, so the
// composition row inserts it as it is. Six significant digits print a rate of 24 as "24" and
// 24000/1001 as "23.976".
QString CUtil::getClipFormat(const CCplInfo *cpl)
{
    const QString gap = QStringLiteral("   ");
    return aspectRatioText(cpl->getScreenAspectRatio()) + gap + cpl->getResolution() + gap
        + QString::number(cpl->getFrameRate(), 'g', 6) + QStringLiteral("fps") + gap
        + escapedForHTML(cpl->getMainSoundConfiguration());
}

void CUtil::setStyle(QWidget *widget, const QString &path)
{
    // A style sheet given on the command line is a file of the device: read
    // only when it is a regular file of bounded size (a FIFO would hold the
    // start, /dev/zero would be read for ever). The built-in one is a
    // resource.
    constexpr qint64 maxStyleSheetSize = 1024 * 1024;
    QByteArray bytes;
    // A leading colon marks a Qt resource path; any other path goes through the bounded file read.
    if (path.startsWith(QLatin1Char(':'))) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qCritical().noquote() << QStringLiteral("StyleSheet file: ") + path + QStringLiteral(" not found");
            // Each failure returns before setStyleSheet, so the widget keeps the style it had.
            return;
        }
        bytes = file.readAll();
    } else {
        const CRegularFile::Content file = CRegularFile::read(path, maxStyleSheetSize);
        if (file.status == CRegularFile::Status::Missing) {
            qCritical().noquote() << QStringLiteral("StyleSheet file: ") + path + QStringLiteral(" not found");
            return;
        }
        if (file.status != CRegularFile::Status::Read) {
            // Passing both values to one arg call fills the placeholders in a single pass, so a
            // "%2" inside the path is not mistaken for one.
            qCritical().noquote() << QStringLiteral("StyleSheet file: %1 is not used - %2").arg(path, file.error);
            return;
        }
        bytes = file.bytes;
    }
    // As a text-mode read gave it: no carriage returns.
    widget->setStyleSheet(QString::fromUtf8(bytes).remove(QLatin1Char('\r')));
}

QString CUtil::getHTMLForMonitoringTitle(const QString &title)
{
    return MonitoringTableOpening + QStringLiteral("<tr> <td colspan=2 align=right><font color=grey>")
        + escapedForHTML(title) + QStringLiteral("</td></tr></table>");
}

QString CUtil::getHTMLForMonitoringValue(const QString &name, const QString &value)
{
    return CHtmlFragment()
        .append(MonitoringTableOpening + QStringLiteral("<tr>"))
        .greySpanningCell(escapedForHTML(name))
        .greySpanningCell(escapedForHTML(value))
        .rowClosing()
        .text();
}

// Three tables are nested: the row, a bordered box and the box's own cells. Only the title is
// escaped here; timeText, colorName and iconPath must arrive ready for use in markup. A width of
// 200 makes the box cell 224 wide.
QString CUtil::getPlayListHtmlParent(const QString &timeText, const QString &colorName, const QString &iconPath,
                                     const QString &title, bool cueRowsHidden, int width, unsigned int cueCount)
{
    CHtmlFragment html;
    html.rowTableOpening()
        .append(QStringLiteral("<tr><td width=50 align=right valign=middle><font color=grey>") + timeText
                + QStringLiteral("</td><td width=3></td>"))
        .append(QStringLiteral("<td><table class='tableStyle' border=1 cellspacing=0 cellpadding=0><tr><td width=")
                + QString::number(width + 24)
                + QStringLiteral("><table border=0 cellspacing=0 cellpadding=3 width=100%><tr>"))
        .append(QStringLiteral("<td style='padding-top:5;padding-bottom:5' bgcolor=") + colorName
                + QStringLiteral(" width=8  border=0 align=center></td>"))
        .append(QStringLiteral("<td style='padding-top:5;padding-bottom:5' width=16 height=16 border=0 align=center>"
                               " <img src=")
                + iconPath + QStringLiteral("></td>"))
        .append(QStringLiteral("<td style='padding-top:6;padding-bottom:6' valign=middle>") + escapedForHTML(title)
                + QStringLiteral("</td>"));
    // With the cue rows visible the cues speak for themselves, and a clip without cues gets no
    // count cell at all.
    if (cueCount != 0 && cueRowsHidden) {
        // The count drawn over the cue tab image, so that a collapsed clip
        // still tells how many cues it holds.
        html.append(QStringLiteral("<td width=24 valign=middle><table class='automationIcon' border=0 cellpadding=0 "
                                   "cellspacing=0><tr><td width=4 style='font-size:16px'></td>"
                                   "<td width=20 valign=middle align=center>")
                    + QString::number(cueCount) + QStringLiteral("</td></tr></table></td>"));
    }
    // Closes in reverse order of opening: the inner row and table, then the box's cell, row and
    // table, then the outer cell. The outer row is left to rowClosing, so a cell added to the box
    // has to come before this.
    return html.append(QStringLiteral("</tr></table></td></tr></table></td>")).rowClosing().text();
}

// The row for one cue beneath its clip. Its time column is 80 wide against 50 in the clip row,
// which indents the cue. The plus sign marks the time as an offset; offsetText is inserted
// unescaped, the title is not.
QString CUtil::getPlayListHTMLForCue(const QString &offsetText, const QString &title)
{
    return CHtmlFragment()
        .rowTableOpening()
        .append(QStringLiteral("<tr><td width=80 align=right  valign=middle><font color=grey>+") + offsetText
                + QStringLiteral("</td><td width=24> <img src=:/images/cueTab></td><td width=200>")
                + escapedForHTML(title) + QStringLiteral("</td> "))
        .rowClosing()
        .text();
}
