#include "LegibilityProbe.h"

#include "CMarqueeLabel.h"
#include "CSafeRichTextLabel.h"
#include "TextContrast.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocumentFragment>

#include <functional>

namespace PendrelTest {

namespace {

// The part of the widget the operator sees, in its own coordinates; empty
// when a parent hides all of it.
QRect shownRect(const QWidget *widget)
{
    return widget->visibleRegion().boundingRect() & widget->rect();
}

// The area as drawn in its window, with everything behind and over it.
QImage seen(const QWidget *widget, const QRect &local)
{
    QWidget *top = widget->window();
    const QRect area = QRect(widget->mapTo(top, local.topLeft()), local.size()) & top->rect();
    return area.isEmpty() ? QImage() : top->grab(area).toImage();
}

QString plain(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

bool insideItemView(const QWidget *widget)
{
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(parent))
            return true;
    }
    return false;
}

QList<QWidget *> shownWidgets(QWidget *root)
{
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
    std::function<void(const QString &)> set;
};

Caption captionOf(QWidget *widget)
{
    if (auto *rich = qobject_cast<CSafeRichTextLabel *>(widget)) {
        const Qt::TextFormat format = rich->contentFormat();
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
    if (!display.isValid())
        return false;
    QString text = plain(display.toString());
    text.remove(QChar::ObjectReplacementCharacter);
    text = text.trimmed();
    return text.isEmpty() || text.startsWith(QLatin1String(":images/"))
        || text.startsWith(QLatin1String(":/images/"));
}

} // namespace

void LegibilityProbe::fault(const QWidget *widget, const QString &text, const QString &what)
{
    const QString line = m_place + QStringLiteral(": ") + describe(widget) + QStringLiteral(" \"")
        + text.simplified() + QStringLiteral("\": ") + what;
    if (!m_faults.contains(line))
        m_faults.append(line);
}

void LegibilityProbe::judge(const QWidget *widget, const QString &text, double ratio, bool enabled)
{
    ++m_measured;
    const double needed = enabled ? EnabledRatio : DisabledRatio;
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
    for (QWidget *widget : shownWidgets(root)) {
        const QRect shown = shownRect(widget);
        if (auto *bar = qobject_cast<QTabBar *>(widget)) {
            const QImage image = seen(bar, shown);
            for (int tab = 0; tab < bar->count(); ++tab) {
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
            const QImage withText = seen(widget, shown);
            caption.set(QString());
            const QImage withoutText = seen(widget, shown);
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
    const QImage image = seen(viewport, shown);
    int rowsMeasured = 0;
    for (int row = 0; row < model->rowCount(view->rootIndex()) && rowsMeasured < 40; ++row) {
        bool rowShown = false;
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QRect area = view->visualRect(index).adjusted(1, 1, -1, -1) & shown;
            if (area.isEmpty() || area.height() < 6)
                continue;
            rowShown = true;
            if (pictureOnly(index))
                continue;
            const double ratio = textContrastOnBackground(image, area.translated(-shown.topLeft()));
            if (ratio == 0) // an empty cell
                continue;
            QString text = plain(index.data(Qt::DisplayRole).toString());
            if (text.isEmpty())
                text = QStringLiteral("row %1, column %2").arg(row).arg(column);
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
                if (bar->tabText(tab).endsWith(QChar(0x2026)) && bar->tabToolTip(tab).isEmpty())
                    fault(bar, bar->tabText(tab), QStringLiteral("cut without its whole text in a tool tip"));
            }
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
            const int room = edit->width() - 8;
            if (edit->echoMode() == QLineEdit::Normal && !edit->hasFocus() && needed > room
                && edit->toolTip().isEmpty())
                fault(edit, edit->text(),
                    QStringLiteral("cut: %1 px of text in a %2 px field").arg(needed).arg(edit->width()));
        } else if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)) {
            auto *button = static_cast<QAbstractButton *>(widget);
            if (!button->text().isEmpty() && button->sizeHint().width() > button->width() + 1)
                fault(button, button->text(),
                    QStringLiteral("cut: %1 px wanted, %2 px shown")
                        .arg(button->sizeHint().width())
                        .arg(button->width()));
        }
    }
}

void LegibilityProbe::checkDisabledLooks(QWidget *root)
{
    QSet<QString> kinds;
    for (QWidget *widget : shownWidgets(root)) {
        const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget)
            || qobject_cast<QAbstractSpinBox *>(widget)
            || (qobject_cast<QLineEdit *>(widget) && !qobject_cast<QComboBox *>(widget->parentWidget())
                && !qobject_cast<QAbstractSpinBox *>(widget->parentWidget()));
        if (!control || !widget->isEnabled() || shownRect(widget) != widget->rect())
            continue;
        const QString kind = describe(widget);
        if (kinds.contains(kind))
            continue;
        kinds.insert(kind);
        const QImage enabled = seen(widget, widget->rect());
        widget->setEnabled(false);
        const QImage disabled = seen(widget, widget->rect());
        widget->setEnabled(true);
        ++m_measured;
        const double changed = visibleDifference(enabled, disabled);
        if (changed < 0.01)
            fault(widget, captionOf(widget).text,
                QStringLiteral("looks the same disabled (%1% of its pixels change)")
                    .arg(changed * 100, 0, 'f', 1));
    }
}

} // namespace PendrelTest
