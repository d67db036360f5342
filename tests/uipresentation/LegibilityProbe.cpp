/*
 * Judges from grabbed pixels and font metrics whether the texts, marks and pictures of a page can
 * be made out. Apart from checkMenu() and checkRows(), each check walks the visible widgets below
 * a root and hands what it finds to judge(), faultIfAlike() or fault(). These share two results:
 * m_faults, the distinct complaints with the place they were found in, and m_measured, which
 * counts comparisons whether they pass or not. Several checks change a widget for a moment, grab
 * it again and put it back, so the window must be on show and each change must be undone before
 * the next widget is looked at.
 */
#include "LegibilityProbe.h"

#include "CMarqueeLabel.h"
#include "CSafeRichTextLabel.h"
#include "ItemDataRoles.h"
#include "TextContrast.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHash>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>

namespace PendrelTest {

namespace {

// The part of the widget the operator sees, in its own coordinates; empty
// when a parent hides all of it.
QRect shownRect(const QWidget *widget)
{
    // The visible region is already clipped by the parents. Its bounding rectangle ignores holes,
    // so a widget covered in its middle still counts as shown whole.
    return widget->visibleRegion().boundingRect() & widget->rect();
}

// The area as drawn in its window, with everything behind and over it.
QImage seen(const QWidget *widget, const QRect &local)
{
    // Grabs the window instead of the widget, because a widget grabbed alone would lack the
    // siblings drawn over it. The image starts at the top left of the area, so callers translate
    // their rectangles to that origin.
    QWidget *top = widget->window();
    const QRect area = QRect(widget->mapTo(top, local.topLeft()), local.size()) & top->rect();
    return area.isEmpty() ? QImage() : top->grab(area).toImage();
}

QString plain(const QString &text)
{
    // Markup is stripped so that messages and emptiness tests work on the words alone: a label
    // holding nothing but tags comes out empty.
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

bool insideItemView(const QWidget *widget)
{
    // Starts at the parent, so a view does not count as inside itself, while its viewport, scroll
    // bars and cell editors do.
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(parent))
            return true;
    }
    return false;
}

QList<QWidget *> shownWidgets(QWidget *root)
{
    // findChildren() does not return the root, so it is put in by hand. Widgets inside item views
    // drop out here because checkRows() measures a view's content cell by cell from its model.
    QList<QWidget *> widgets {root};
    widgets.append(root->findChildren<QWidget *>());
    widgets.removeIf([](const QWidget *widget) {
        return !widget->isVisible() || shownRect(widget).isEmpty() || insideItemView(widget);
    });
    return widgets;
}

// The text of a label, button or group box, and a way to take it away for
// a moment and give it back: the differences between the two grabs are
// the text's own pixels.
struct Caption
{
    QString text;
    // A null string takes the text away; any other string brings back the original captured when
    // the caption was made, markup included. The words passed in are not used.
    std::function<void(const QString &)> set;
};

Caption captionOf(QWidget *widget)
{
    if (auto *rich = qobject_cast<CSafeRichTextLabel *>(widget)) {
        const Qt::TextFormat format = rich->contentFormat();
        // Holds the content together with its format, since setting the plain words back would
        // lose the markup.
        return {plain(rich->content()), [rich, format, content = rich->content()](const QString &text) {
                    rich->setContent(text.isNull() ? QString() : content, format);
                }};
    }
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        return {plain(label->text()), [label, original = label->text()](const QString &text) {
                    label->setText(text.isNull() ? QString() : original);
                }};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        return {button->text(), [button, original = button->text()](const QString &text) {
                    button->QAbstractButton::setText(text.isNull() ? QString() : original);
                }};
    }
    if (auto *box = qobject_cast<QGroupBox *>(widget)) {
        return {box->title(), [box, original = box->title()](const QString &text) {
                    box->setTitle(text.isNull() ? QString() : original);
                }};
    }
    // Other widgets get an empty text and an empty function. Calling that function would throw, so
    // a caller must test the text before it uses set.
    return {};
}

QString describe(const QWidget *widget)
{
    return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
        + (widget->objectName().isEmpty() ? QStringLiteral("(unnamed)") : widget->objectName());
}

QRect comboTextRect(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    // initFrom() fills in just what all widgets have in common, such as size, state and palette.
    // Whether the combo is editable must be added by hand, as a style may place the edit field
    // differently for it.
    option.initFrom(combo);
    option.editable = combo->isEditable();
    return combo->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
        .adjusted(2, 2, -2, -2);
}

// Whether a push button's caption needs more room than its face leaves.
bool pushButtonCut(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // The icon counts with its width and 4 px of gap. A 60 px caption beside a 16 px icon needs 80
    // px: a face of 79 px passes within the pixel of tolerance, one of 78 px is cut.
    int needed = button->fontMetrics().horizontalAdvance(button->text());
    if (!button->icon().isNull())
        needed += button->iconSize().width() + 4;
    return needed > contents.width() + 1;
}

// A cell that shows a picture and no text: an image in HTML (the object
// replacement character) or the resource path of an icon.
bool pictureOnly(const QModelIndex &index)
{
    const QVariant display = index.data(Qt::DisplayRole);
    // No display value at all does not make a picture: a delegate may paint such a cell's text
    // from other roles, so it is still measured. A valid but empty text does count as one.
    if (!display.isValid())
        return false;
    QString text = plain(display.toString());
    text.remove(QChar::ObjectReplacementCharacter);
    text = text.trimmed();
    return text.isEmpty() || text.startsWith(QLatin1String(":images/"))
        || text.startsWith(QLatin1String(":/images/"));
}

bool isControl(const QWidget *widget)
{
    // A line edit inside a combo box or spin box is part of that control, which is counted itself;
    // taking both would compare the same pixels twice.
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget)
        || (qobject_cast<const QLineEdit *>(widget) && !qobject_cast<const QComboBox *>(widget->parentWidget())
            && !qobject_cast<const QAbstractSpinBox *>(widget->parentWidget()));
}

// Whether the widget is disabled on its own or inside a disabled group box.
bool disabledWithControls(const QWidget *widget)
{
    // Qt sets this attribute on the widget that was disabled itself, not on the children that
    // merely inherit the state. An ancestor that is no group box, such as a page, therefore does
    // not count, and the window is not looked at.
    for (const QWidget *step = widget; step && !step->isWindow(); step = step->parentWidget()) {
        if (step->testAttribute(Qt::WA_ForceDisabled) && (step == widget || qobject_cast<const QGroupBox *>(step)))
            return true;
    }
    return false;
}

// The picture a style sheet gives the widget by its object name, in rules
// without a state: the last such image, background or border image, with
// the property that sets it.
struct SheetPicture
{
    QString property;
    QString url;
};
// By object name, for every name the style sheet gives a picture.
const QHash<QString, SheetPicture> &sheetPictures(const QString &styleSheet)
{
    // Keeps the result for one style sheet, as checkPictures() asks again for button after button.
    // The returned reference stays valid, but a call with another sheet replaces what it refers
    // to.
    static QString parsed;
    static QHash<QString, SheetPicture> pictures;
    // Before the first call the stored sheet is null and would equal a null argument; the second
    // test keeps that from passing for a parsed sheet.
    if (parsed == styleSheet && !parsed.isNull())
        return pictures;
    parsed = styleSheet;
    pictures.clear();
    // Comments go first, since a brace or a name inside one would upset the matching of rules
    // below.
    static const QRegularExpression comment(
        QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression rule(QStringLiteral("([^{}]*)\\{([^}]*)\\}"));
    // The property must stand at the start or after a semicolon or white space. Otherwise the end
    // of "background-image" would also match as "image".
    static const QRegularExpression picture(
        QStringLiteral("(?:^|[;\\s])(image|background-image|border-image)\\s*:\\s*url\\(([^)]*)\\)"));
    // The name must end the selector: "QPushButton#play" gives "play", while "#play:hover" and
    // "#play QLabel" give nothing, so that pictures for a state or a child are left out.
    static const QRegularExpression named(QStringLiteral("#([A-Za-z0-9_]+)$"));
    const QString sheet = QString(styleSheet).remove(comment);
    for (auto rules = rule.globalMatch(sheet); rules.hasNext();) {
        const QRegularExpressionMatch match = rules.next();
        SheetPicture found;
        // Each match overwrites the one before, so the last picture in the rule's body wins.
        for (auto urls = picture.globalMatch(match.captured(2)); urls.hasNext();) {
            const QRegularExpressionMatch url = urls.next();
            found = {url.captured(1),
                url.captured(2).trimmed().remove(QLatin1Char('"')).remove(QLatin1Char('\''))};
        }
        if (found.url.isEmpty())
            continue;
        // One rule may list several selectors, and each name among them gets the picture. A later
        // rule for the same name replaces the earlier one by its position alone, however specific
        // either selector is.
        for (const QString &selector : match.captured(1).split(QLatin1Char(','))) {
            const QRegularExpressionMatch name = named.match(selector.trimmed());
            if (name.hasMatch())
                pictures.insert(name.captured(1), found);
        }
    }
    return pictures;
}

QImage loadedPicture(const QString &url)
{
    QString path = url;
    // Turns ":images/a.png" into ":/images/a.png", the form in which Qt looks up resources. A
    // picture that cannot be loaded comes back as a null image.
    if (path.startsWith(QLatin1String(":images/")))
        path.insert(1, QLatin1Char('/'));
    return QImage(path);
}

// The pixels two grabs differ in, as a bounding rectangle.
QRect differingArea(const QImage &first, const QImage &second)
{
    // Both images get the same 32-bit format, so that their scan lines can be read as QRgb values.
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    QRect area;
    // Grabs of different sizes cannot be compared pixel by pixel; the empty rectangle then reads
    // as no difference.
    if (a.size() != b.size())
        return area;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // The three channel differences are added up. A grey that goes from 100 to 108 in each
            // channel sums to 24 and is still ignored; one more step in any channel counts.
            if (std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x]))
                    + std::abs(qBlue(p[x]) - qBlue(q[x]))
                > 24)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

bool segmentCrossesRect(const QLineF &line, const QRectF &rect)
{
    // Two cases make a crossing: an end inside the rectangle, or an intersection with one of its
    // edges. A line from (0,5) to (20,5) has both ends outside a 10 by 10 box at (5,0), but meets
    // its right edge at (15,5).
    if (rect.contains(line.p1()) || rect.contains(line.p2()))
        return true;
    const QLineF edges[] = {QLineF(rect.topLeft(), rect.topRight()), QLineF(rect.topRight(), rect.bottomRight()),
        QLineF(rect.bottomRight(), rect.bottomLeft()), QLineF(rect.bottomLeft(), rect.topLeft())};
    for (const QLineF &edge : edges) {
        // Bounded means that the point lies on both segments, not merely on the endless lines
        // through them.
        if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

} // namespace

void LegibilityProbe::fault(const QWidget *widget, const QString &text, const QString &what)
{
    // simplified() turns line breaks and runs of blanks into single spaces, so that a fault stays
    // on one line.
    const QString line = m_place + QStringLiteral(": ") + describe(widget) + QStringLiteral(" \"")
        + text.simplified() + QStringLiteral("\": ") + what;
    // Compares the whole line, numbers and place included: the same fault found by a second pass
    // at the same place is listed once, at another place again.
    if (!m_faults.contains(line))
        m_faults.append(line);
}

void LegibilityProbe::judge(const QWidget *widget, const QString &text, double ratio, bool enabled)
{
    // Counted before the verdict, so the counter also shows that a check which found no fault did
    // measure something.
    ++m_measured;
    const double needed = enabled ? EnabledRatio : DisabledRatio;
    // A ratio equal to the limit passes. The message rounds to two decimals, so a value just below
    // the limit may print as the limit itself.
    if (ratio < needed) {
        fault(widget, text,
            QStringLiteral("contrast %1:1, %2 text needs %3:1")
                .arg(ratio, 0, 'f', 2)
                .arg(enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"))
                .arg(needed));
    }
}

void LegibilityProbe::checkTexts(QWidget *root)
{
    // Tabs, combo boxes and line edits are measured in place against their background. Captions
    // are measured by the difference between a grab with the text and one without it, which also
    // works over a picture or gradient.
    for (QWidget *widget : shownWidgets(root)) {
        const QRect shown = shownRect(widget);
        if (auto *bar = qobject_cast<QTabBar *>(widget)) {
            const QImage image = seen(bar, shown);
            for (int tab = 0; tab < bar->count(); ++tab) {
                // Three pixels are trimmed off to keep the tab's border out of the measurement.
                // The shift is needed because the image begins where the shown part does: with 40
                // px scrolled away, a tab at x 100 is read from x 63.
                const QRect area
                    = (bar->tabRect(tab).adjusted(3, 3, -3, -3) & shown).translated(-shown.topLeft());
                if (!bar->isTabVisible(tab) || area.isEmpty() || bar->tabText(tab).isEmpty())
                    continue;
                judge(bar, bar->tabText(tab), textContrastOnBackground(image, area),
                    bar->isEnabled() && bar->isTabEnabled(tab));
            }
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            const QRect area = comboTextRect(combo) & shown;
            if (!combo->currentText().isEmpty() && !area.isEmpty())
                judge(combo, combo->currentText(),
                    textContrastOnBackground(seen(combo, area), QRect(QPoint(), area.size())),
                    combo->isEnabled());
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            // The trim leaves out the frame. Fields that mask their input are passed over, as
            // their text() is not what is drawn.
            const QRect area = edit->rect().adjusted(3, 3, -3, -3) & shown;
            if (!edit->text().isEmpty() && !area.isEmpty() && edit->echoMode() == QLineEdit::Normal)
                judge(edit, edit->text(),
                    textContrastOnBackground(seen(edit, area), QRect(QPoint(), area.size())),
                    edit->isEnabled());
        } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            checkRows(view);
        } else {
            const Caption caption = captionOf(widget);
            // Empty, or scrolled out of its view but for an edge.
            if (caption.text.trimmed().isEmpty() || shown.height() * 2 < widget->height())
                continue;
            // Both grabs must cover the same rectangle, so it is taken once, before the text goes
            // away.
            const QImage withText = seen(widget, shown);
            caption.set(QString());
            const QImage withoutText = seen(widget, shown);
            // The plain words serve here as a non-null argument; what returns to the widget is its
            // original text.
            caption.set(caption.text);
            double ratio = drawnTextContrast(withText, withoutText);
            if (ratio == 0) // drawn some other way: measure it as on a plain background
                ratio = textContrastOnBackground(withText, withText.rect());
            judge(widget, caption.text, ratio, widget->isEnabled());
        }
    }
}

void LegibilityProbe::checkRows(QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    QWidget *viewport = view->viewport();
    const QRect shown = shownRect(viewport);
    if (!model || shown.isEmpty())
        return;
    // One grab serves all the cells, whose rectangles are moved into the image's coordinates
    // below.
    const QImage image = seen(viewport, shown);
    int rowsMeasured = 0;
    // Stops after 40 rows that were in view; rows scrolled away do not use up the limit. Just the
    // rows directly below the view's root are visited, not the children of a tree's rows.
    for (int row = 0; row < model->rowCount(view->rootIndex()) && rowsMeasured < 40; ++row) {
        bool rowShown = false;
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QRect area = view->visualRect(index).adjusted(1, 1, -1, -1) & shown;
            // Scrolled out of its view but for an edge, as captions are.
            if (area.isEmpty() || area.height() < 6 || area.height() * 2 < view->visualRect(index).height())
                continue;
            // Set before the picture test, so a row made up of pictures counts towards the limit
            // as well.
            rowShown = true;
            if (pictureOnly(index))
                continue;
            // Each line of the cell on its own (a grey date under a black
            // title); the whole cell where no line stands out as text.
            const QRect inImage = area.translated(-shown.topLeft());
            // A row half scrolled out shows parts of letters: measured whole.
            const bool wholeInView = shown.contains(view->visualRect(index).adjusted(1, 1, -1, -1));
            double ratio = wholeInView ? weakestTextContrast(image, inImage) : 0;
            if (ratio == 0)
                ratio = textContrastOnBackground(image, inImage);
            if (ratio == 0) // an empty cell
                continue;
            QString text = plain(index.data(Qt::DisplayRole).toString());
            // Where the display role has no words, the title role names the cell, and failing that
            // its position, so that a fault can still be traced to its place.
            if (text.isEmpty())
                text = index.data(TitleRole).toString();
            if (text.isEmpty())
                text = QStringLiteral("row %1, column %2").arg(row).arg(column);
            // A selected row is drawn in other colours; the mark keeps its fault apart from one
            // for the same row unselected.
            if (view->selectionModel() && view->selectionModel()->isSelected(index))
                text += QStringLiteral(" [selected]");
            // A disabled item in an enabled view is held to the lower demand of disabled text, as
            // is any item of a disabled view.
            judge(view, text, ratio, view->isEnabled() && (index.flags() & Qt::ItemIsEnabled));
            // A cell wholly in view whose text runs into its right edge.
            const QRect cell = view->visualRect(index).adjusted(0, 1, 0, -1);
            if (shown.contains(cell) && strokesAtRightEdge(image, cell.translated(-shown.topLeft())))
                fault(view, text, QStringLiteral("cut at the right edge of its %1 px cell").arg(cell.width()));
        }
        rowsMeasured += rowShown;
    }
}

void LegibilityProbe::checkMenu(QMenu *menu)
{
    // The whole menu is grabbed, so the action rectangles, given in the menu's coordinates, fit
    // the image without a shift.
    const QImage image = menu->grab().toImage();
    for (QAction *action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QRect area = menu->actionGeometry(action).adjusted(2, 1, -2, -1);
        judge(menu, action->text(), textContrastOnBackground(image, area), action->isEnabled());
        const int needed = menu->fontMetrics().horizontalAdvance(action->text());
        if (needed > area.width())
            fault(menu, action->text(),
                QStringLiteral("cut: %1 px of text in %2 px").arg(needed).arg(area.width()));
    }
}

void LegibilityProbe::checkCuts(QWidget *root)
{
    for (QWidget *widget : shownWidgets(root)) {
        if (auto *bar = qobject_cast<QTabBar *>(widget)) {
            // Cut titles may stand where the tool tips give the whole ones.
            bool everyTipWhole = true;
            QStringList titles;
            for (int tab = 0; tab < bar->count(); ++tab) {
                titles.append(bar->tabText(tab));
                everyTipWhole = everyTipWhole && !bar->tabToolTip(tab).isEmpty();
            }
            for (int tab = 0; tab < bar->count(); ++tab) {
                // A title ending in the ellipsis character was shortened before it was set. It
                // fits its tab, so the comparison of widths below could not notice the loss.
                if (bar->tabText(tab).endsWith(QChar(0x2026)) && bar->tabToolTip(tab).isEmpty())
                    fault(bar, bar->tabText(tab), QStringLiteral("cut without its whole text in a tool tip"));
            }
            // Compares the room the bar would like with what it has, allowing a pixel for
            // rounding. One tab without a tool tip is enough to make a squeezed bar a fault.
            if (bar->sizeHint().width() > bar->width() + 1 && !everyTipWhole) {
                fault(bar, titles.join(QStringLiteral(" | ")),
                    QStringLiteral("tabs cut: %1 px wanted, %2 px shown")
                        .arg(bar->sizeHint().width())
                        .arg(bar->width()));
            }
        } else if (qobject_cast<CMarqueeLabel *>(widget)) {
            continue; // scrolls what does not fit
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            const QString text = captionOf(label).text;
            if (text.trimmed().isEmpty())
                continue;
            if (text.endsWith(QChar(0x2026)) && label->toolTip().isEmpty())
                fault(label, text, QStringLiteral("cut without its whole text in a tool tip"));
            if (label->wordWrap()) {
                // Wrapped text adapts to the width, so what can be cut is the height: the label is
                // asked how high it must be at its present width. 40 px wanted in 38 px is a
                // fault, in 39 px it is not.
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height() + 1)
                    fault(label, text,
                        QStringLiteral("cut: %1 px high in %2 px").arg(needed).arg(label->height()));
            } else {
                const QSize needed = label->sizeHint();
                if (needed.width() > label->width() + 1 || needed.height() > label->height() + 1)
                    fault(label, text,
                        QStringLiteral("cut: %1x%2 px in %3x%4 px")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(label->width())
                            .arg(label->height()));
            }
        } else if (auto *push = qobject_cast<QPushButton *>(widget)) {
            if (push->text().endsWith(QChar(0x2026)) && push->toolTip().isEmpty())
                fault(push, push->text(), QStringLiteral("cut without its whole text in a tool tip"));
            if (!push->text().isEmpty() && pushButtonCut(push))
                fault(push, push->text(),
                    QStringLiteral("cut: %1 px of text on a %2 px button")
                        .arg(push->fontMetrics().horizontalAdvance(push->text()))
                        .arg(push->width()));
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            // A value shown in a field, not one being typed: the whole of it.
            const int needed = edit->fontMetrics().horizontalAdvance(edit->text());
            // Eight pixels are set aside for the frame and margins. In a 100 px field 93 px of
            // text is too long, and the message then gives the field's full 100 px, not the 92 px
            // of room.
            const int room = edit->width() - 8;
            if (edit->echoMode() == QLineEdit::Normal && !edit->hasFocus() && needed > room
                && edit->toolTip().isEmpty())
                fault(edit, edit->text(),
                    QStringLiteral("cut: %1 px of text in a %2 px field").arg(needed).arg(edit->width()));
        } else if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)) {
            auto *button = static_cast<QAbstractButton *>(widget);
            // Too narrow, or squeezed into rows lower than its text (a page
            // whose font needs more height than the page has).
            const QSize wanted = button->sizeHint();
            if (!button->text().isEmpty()
                && (wanted.width() > button->width() + 1 || wanted.height() > button->height() + 1))
                fault(button, button->text(),
                    QStringLiteral("cut: %1x%2 px wanted, %3x%4 px shown")
                        .arg(wanted.width())
                        .arg(wanted.height())
                        .arg(button->width())
                        .arg(button->height()));
        }
    }
}

void LegibilityProbe::checkDisabledLooks(QWidget *root)
{
    // One widget stands for its kind, which is class plus object name. Unnamed widgets of one
    // class thus share a kind, and the first suitable one is compared for all of them.
    QSet<QString> kinds;
    for (QWidget *widget : shownWidgets(root)) {
        const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget)
            || qobject_cast<QAbstractSpinBox *>(widget)
            || (qobject_cast<QLineEdit *>(widget) && !qobject_cast<QComboBox *>(widget->parentWidget())
                && !qobject_cast<QAbstractSpinBox *>(widget->parentWidget()));
        // A widget partly covered or scrolled away is passed over without marking its kind as
        // done, so a later one of the same kind can still be compared.
        if (!control || !widget->isEnabled() || shownRect(widget) != widget->rect())
            continue;
        const QString kind = describe(widget);
        if (kinds.contains(kind))
            continue;
        kinds.insert(kind);
        const QImage enabled = seen(widget, widget->rect());
        widget->setEnabled(false);
        const QImage disabled = seen(widget, widget->rect());
        // Restored straight after the grab, before anything is judged, so that the widgets that
        // follow are seen in the page's normal state.
        widget->setEnabled(true);
        ++m_measured;
        faultIfAlike(widget, enabled, disabled, QStringLiteral("looks the same disabled"));
    }
}

} // namespace PendrelTest

namespace PendrelTest {

void LegibilityProbe::checkIndicators(QWidget *root)
{
    for (QWidget *widget : shownWidgets(root)) {
        const bool radio = qobject_cast<QRadioButton *>(widget) != nullptr;
        if (!radio && !qobject_cast<QCheckBox *>(widget))
            continue;
        auto *button = static_cast<QAbstractButton *>(widget);
        if (shownRect(button) != button->rect())
            continue;
        QStyleOptionButton option;
        // The position of the indicator is all that is asked of the style, so the general values
        // suffice and the text need not be filled in.
        option.initFrom(button);
        const QRect box = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
        if (box.isEmpty())
            continue;
        const bool checked = button->isChecked();
        const bool exclusive = button->autoExclusive();
        QImage on;
        QImage off;
        {
            // The page must not react to the toggling below. The block ends after the old state is
            // back, so the restoring is silent too.
            const QSignalBlocker quiet(button);
            // A checked radio button in an auto-exclusive group refuses to be unchecked, and
            // checking another would clear its siblings.
            button->setAutoExclusive(false);
            (checked ? on : off) = seen(button, box);
            // Grabs the opposite state into the other image. For a button that was checked, the
            // first grab went to "on" and this one goes to "off".
            button->setChecked(!checked);
            (checked ? off : on) = seen(button, box);
            button->setChecked(checked);
            button->setAutoExclusive(exclusive);
        }
        ++m_measured;
        // The two grabs differ by the mark alone, so this is the contrast of the tick or dot
        // against its empty box.
        const double ratio = drawnTextContrast(on, off);
        // The lower limit for disabled text serves for marks, whether the button is enabled or
        // not.
        if (ratio < DisabledRatio)
            fault(button, button->text(),
                QStringLiteral("%1 [checked]: its mark %2:1 on its box, needs %3:1")
                    .arg(radio ? QStringLiteral("dot") : QStringLiteral("tick"))
                    .arg(ratio, 0, 'f', 2)
                    .arg(DisabledRatio));
    }
}

void LegibilityProbe::checkDisabledControls(QWidget *root)
{
    QSet<QString> kinds;
    for (QWidget *widget : shownWidgets(root)) {
        // Besides the controls, the captions disabled with them (on their
        // own or in a disabled box: they grey with the controls they name)
        // and the lists with rows to press. A page's texts disabled with the
        // page for a role (the player's show and state) stay as they read.
        const auto *label = qobject_cast<const QLabel *>(widget);
        const auto *list = qobject_cast<const QAbstractItemView *>(widget);
        const bool caption = label && !plain(label->text()).trimmed().isEmpty() && disabledWithControls(label);
        const bool rows = list && list->model() && list->model()->rowCount(list->rootIndex()) > 0;
        // The top bar's logo is a picture on a button kept disabled, no control.
        if (!(isControl(widget) || caption || rows) || widget->isEnabled() || shownRect(widget) != widget->rect()
            || widget->objectName() == QLatin1String("imageHolder"))
            continue;
        // For a caption its text is part of the kind, so two unnamed labels with different words
        // are both compared.
        const QString kind = describe(widget) + (caption ? QLatin1Char(' ') + label->text() : QString());
        if (kinds.contains(kind))
            continue;
        kinds.insert(kind);
        // The control and each container disabled on its own, up to its window.
        QList<QWidget *> disabled;
        // Collects from the inside out. A button may be disabled itself and also sit in a disabled
        // box; enabling just one of the two would leave it grey.
        for (QWidget *step = widget; step && !step->isWindow(); step = step->parentWidget()) {
            if (step->testAttribute(Qt::WA_ForceDisabled))
                disabled.append(step);
        }
        // Nothing below the window was disabled on its own, so the state comes from the window,
        // which is left alone.
        if (disabled.isEmpty())
            continue;
        const QImage asDisabled = seen(widget, widget->rect());
        // Inner widgets come first: each loses its own mark, and once the outermost container is
        // enabled the state spreads down to them.
        for (QWidget *step : std::as_const(disabled))
            step->setEnabled(true);
        const bool enabledNow = widget->isEnabled();
        const QImage asEnabled = seen(widget, widget->rect());
        // Goes back from the outermost to the innermost. Each widget gets its own mark again, so
        // enabling a container later will not enable a child that had been disabled separately.
        for (auto step = disabled.crbegin(); step != disabled.crend(); ++step)
            (*step)->setEnabled(false);
        // Tested after the restoring, so that this way out leaves nothing enabled. A widget that
        // stayed disabled offers no comparison.
        if (!enabledNow)
            continue;
        ++m_measured;
        faultIfAlike(widget, asEnabled, asDisabled, QStringLiteral("[disabled] looks as when enabled"));
    }
}

void LegibilityProbe::faultIfAlike(QWidget *widget, const QImage &enabled, const QImage &disabled,
    const QString &what)
{
    const double changed = visibleDifference(enabled, disabled);
    // The share runs from 0 to 1. On a 100 by 30 px button fewer than 30 changed pixels are too
    // few; a share of 0.004 is reported as 0.4%.
    if (changed < 0.01)
        fault(widget, captionOf(widget).text,
            QStringLiteral("%1 (%2% of its pixels change)").arg(what).arg(changed * 100, 0, 'f', 1));
}

void LegibilityProbe::checkPictures(QWidget *root, const QString &styleSheet)
{
    for (QWidget *widget : shownWidgets(root)) {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        if (!button || button->width() < 4 || button->height() < 4)
            continue;
        // An icon beside a caption moves the caption when taken away: only
        // the icons of picture buttons are compared.
        const bool byIcon = !button->icon().isNull() && button->text().isEmpty();
        const SheetPicture sheet = byIcon ? SheetPicture() : sheetPictures(styleSheet).value(button->objectName());
        const QString &url = sheet.url;
        // A picture from the sheet is examined when the button has neither an icon nor a style
        // sheet of its own. The latter matters further down, where a temporary sheet is set and
        // then cleared.
        if (!byIcon && (url.isEmpty() || !button->styleSheet().isEmpty() || !button->icon().isNull()))
            continue;
        QWidget *top = button->window();
        const QRect inWindow(button->mapTo(top, QPoint()), button->size());
        // Comes before the test for full visibility, which would silently pass over a button that
        // sticks out of its window.
        if (!top->rect().contains(inWindow)) {
            ++m_measured;
            fault(button, button->toolTip(),
                QStringLiteral("picture cut by the window: %1x%2 px of %3x%4 px shown")
                    .arg((inWindow & top->rect()).width())
                    .arg((inWindow & top->rect()).height())
                    .arg(inWindow.width())
                    .arg(inWindow.height()));
            continue;
        }
        // A button covered or scrolled away in part would give misleading grabs.
        if (shownRect(button) != button->rect())
            continue;
        if (byIcon) {
            // Compares the size set for icons, not that of the picture file: 32 by 32 px on a
            // button 30 px wide is cut, however high the button is.
            const QSize size = button->iconSize();
            ++m_measured;
            if (size.width() > button->width() || size.height() > button->height())
                fault(button, button->toolTip(),
                    QStringLiteral("picture cut: a %1x%2 px icon on a %3x%4 px button")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(button->width())
                        .arg(button->height()));
            continue;
        }
        // A background picture is drawn at its own size, repeated over the
        // button unless the sheet says otherwise: smaller than the button
        // it shows seams, larger it is cut.
        if (sheet.property != QLatin1String("background-image"))
            continue;
        const QImage picture = loadedPicture(url);
        if (picture.isNull())
            continue;
        ++m_measured;
        const QSize size = picture.size();
        if (size.width() > button->width() || size.height() > button->height()) {
            fault(button, button->toolTip(),
                QStringLiteral("picture %1 cut: %2x%3 px on a %4x%5 px button")
                    .arg(url)
                    .arg(size.width())
                    .arg(size.height())
                    .arg(button->width())
                    .arg(button->height()));
            continue;
        }
        const QImage drawn = seen(button, button->rect()).convertToFormat(QImage::Format_RGB32);
        // A widget's own sheet takes precedence over the inherited rule, so this replaces the
        // picture and keeps the rule's other properties, such as colours and borders. The second
        // grab then shows the button without its picture.
        button->setStyleSheet(sheet.property + QStringLiteral(": url(:/legibility/none);"));
        const QImage bare = seen(button, button->rect()).convertToFormat(QImage::Format_RGB32);
        // An empty sheet is the original state, as buttons with their own were left out above.
        button->setStyleSheet(QString());
        // The part of the button the picture really covers. Drawn once, it covers no more than its
        // own size, and neither comparison of sizes below holds.
        const QRect area = differingArea(drawn, bare);
        // The same pixels one picture's width or height further on.
        auto repeats = [&](int dx, int dy) {
            int same = 0;
            int compared = 0;
            for (int y = area.top(); y + dy <= area.bottom(); ++y) {
                for (int x = area.left(); x + dx <= area.right(); ++x) {
                    // A pixel alike with and without the picture is plain background. Counting it
                    // would make an even surface look like a repeated one.
                    if (drawn.pixel(x, y) == bare.pixel(x, y))
                        continue;
                    ++compared;
                    same += drawn.pixel(x, y) == drawn.pixel(x + dx, y + dy);
                }
            }
            // Asks for at least 20 pixels of evidence and nine matches in ten: 90 of 100 is a
            // repeat, 89 is not.
            return compared >= 20 && same * 10 >= compared * 9;
        };
        // A 16 px wide picture over a 40 px area is compared with itself 16 px to the right.
        // Repeating in one direction is enough for a fault.
        if ((size.width() < area.width() && repeats(size.width(), 0))
            || (size.height() < area.height() && repeats(0, size.height())))
            fault(button, button->toolTip(),
                QStringLiteral("picture %1 tiled: %2x%3 px repeated over %4x%5 px, seams between the copies")
                    .arg(url)
                    .arg(size.width())
                    .arg(size.height())
                    .arg(area.width())
                    .arg(area.height()));
    }
}

void LegibilityProbe::checkScenes(QWidget *root)
{
    for (QWidget *widget : shownWidgets(root)) {
        auto *view = qobject_cast<QGraphicsView *>(widget);
        if (!view || !view->scene())
            continue;
        QWidget *viewport = view->viewport();
        const QRect shown = shownRect(viewport);
        // Leads from the scene to the viewport. Combined with each item's own transform it gives
        // the pixel positions in the grabs, whatever the scroll position or zoom.
        const QTransform toViewport = view->viewportTransform();
        QList<std::pair<QGraphicsLineItem *, QLineF>> lines;
        for (QGraphicsItem *item : view->scene()->items()) {
            auto *line = dynamic_cast<QGraphicsLineItem *>(item);
            // Lines without a pen paint nothing and cannot cross a text. The others are stored
            // already mapped to the viewport.
            if (line && line->isVisible() && line->pen().style() != Qt::NoPen)
                lines.append({line, line->deviceTransform(toViewport).map(line->line())});
        }
        for (QGraphicsItem *item : view->scene()->items()) {
            auto *text = dynamic_cast<QGraphicsTextItem *>(item);
            if (!text || !text->isVisible() || text->toPlainText().trimmed().isEmpty())
                continue;
            // The document keeps an empty margin around its text. It is taken off so that a line
            // running through the margin does not count as crossing the words.
            const qreal margin = text->document()->documentMargin();
            const QRectF inner = text->deviceTransform(toViewport)
                                     .mapRect(text->boundingRect().adjusted(margin, margin, -margin, -margin));
            const QRect area = inner.toAlignedRect() & shown;
            // Any clipping makes the two rectangles differ, so just texts wholly in view are
            // measured, and none smaller than 4 px either way.
            if (area.width() < 4 || area.height() < 4 || area != inner.toAlignedRect())
                continue;
            const QImage with = viewport->grab(area).toImage();
            text->setVisible(false);
            const QImage without = viewport->grab(area).toImage();
            text->setVisible(true);
            QString name = text->toPlainText().simplified();
            bool selected = false;
            // Looks for the selection on the items that contain the text, at any depth, and not on
            // the text itself.
            for (QGraphicsItem *up = text->parentItem(); up; up = up->parentItem())
                selected = selected || up->isSelected();
            if (selected)
                name += QStringLiteral(" [selected]");
            const double ratio = drawnTextContrast(with, without);
            // There is no fallback as in checkTexts(): a text whose removal yields no contrast is
            // neither judged nor counted.
            if (ratio > 0)
                judge(view, name, ratio, view->isEnabled());
            // A line that runs under the text's box but behind something
            // opaque (a day's hour line under its header) is not seen: only
            // a line whose hiding changes the box crosses the text.
            for (const auto &[lineItem, line] : std::as_const(lines)) {
                // The geometry is tested first, since each line that passes costs another grab of
                // the viewport.
                if (!segmentCrossesRect(line, inner))
                    continue;
                lineItem->setVisible(false);
                const QImage withoutLine = viewport->grab(area).toImage();
                lineItem->setVisible(true);
                if (visibleDifference(with, withoutLine) > 0) {
                    fault(view, name, QStringLiteral("crossed by a line of the scene"));
                    // One crossing line is enough to fault the text; it has been made visible
                    // again by now.
                    break;
                }
            }
        }
    }
}

} // namespace PendrelTest
