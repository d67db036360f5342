/*
 * Collects the strings a widget tree displays and checks them against the fonts that draw them.
 * visibleTexts() walks root and its descendants, picks the source of the text by widget class and
 * passes item views on to addRows(), which descends through the model. textsWithMissingGlyphs()
 * works on that same list.
 */
#include "VisibleTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTextDocumentFragment>

namespace PendrelTest {

namespace {

QString plain(const QString &text)
{
    // Markup is removed so that "<b>Play</b>" yields "Play" and the font is tested only on what is
    // drawn.
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

void addRows(const QAbstractItemView *view, const QModelIndex &parent, const QList<int> &roles,
    QList<VisibleText> &texts)
{
    const QAbstractItemModel *model = view->model();
    const QRect shown = view->viewport()->rect();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            // Children are visited before the row's own visibility is tested, since a parent
            // scrolled out of view may still have children in view. Asking column 0 alone follows
            // the Qt convention that children hang from the first column.
            if (column == 0 && model->hasChildren(index))
                addRows(view, index, roles, texts);
            // A row under a collapsed parent has an empty rectangle, which intersects nothing.
            if (!view->visualRect(index).intersects(shown))
                continue;
            for (const int role : roles) {
                const QVariant data = index.data(role);
                // A role may hold something other than text, such as an icon or a colour.
                if (data.typeId() == QMetaType::QString && !data.toString().isEmpty())
                    texts.append({view, plain(data.toString())});
            }
        }
    }
}

void addViewRows(const QAbstractItemView *view, const QList<int> &roles, QList<VisibleText> &texts)
{
    if (view->model())
        addRows(view, view->rootIndex(), roles, texts);
}

} // namespace

QList<VisibleText> visibleTexts(const QWidget *root, const QList<int> &itemRoles)
{
    QList<VisibleText> texts;
    QList<const QWidget *> widgets{root};
    for (const QWidget *child : root->findChildren<QWidget *>())
        widgets.append(child);
    for (const QWidget *widget : widgets) {
        // isVisible() also depends on the ancestors, so a root that was never shown yields no
        // texts.
        if (!widget->isVisible())
            continue;
        if (auto *label = qobject_cast<const QLabel *>(widget))
            texts.append({widget, plain(label->text())});
        else if (auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts.append({widget, button->text()});
        else if (auto *combo = qobject_cast<const QComboBox *>(widget))
            texts.append({widget, combo->currentText()});
        else if (auto *edit = qobject_cast<const QLineEdit *>(widget))
            texts.append({widget, edit->text().isEmpty() ? edit->placeholderText() : edit->text()});
        else if (auto *bar = qobject_cast<const QTabBar *>(widget)) {
            for (int tab = 0; tab < bar->count(); ++tab)
                texts.append({widget, bar->tabText(tab)});
        } else if (auto *view = qobject_cast<const QAbstractItemView *>(widget))
            addViewRows(view, itemRoles, texts);
    }
    return texts;
}

QStringList textsWithMissingGlyphs(const QWidget *root, const QList<int> &itemRoles)
{
    QStringList missing;
    for (const VisibleText &shown : visibleTexts(root, itemRoles)) {
        const QFontMetrics metrics(shown.widget->font());
        // UCS-4 joins surrogate pairs, so a character beyond U+FFFF is tested as one code point.
        for (const char32_t character : shown.text.toUcs4()) {
            if (QChar::isSpace(character) || QChar::category(character) == QChar::Other_Control)
                continue;
            if (!metrics.inFontUcs4(character)) {
                missing.append(QString::fromLatin1(shown.widget->metaObject()->className()) + QLatin1Char(' ')
                    + shown.widget->objectName() + QStringLiteral(": ") + shown.text);
                // One missing character is enough; going on would list the same text again.
                break;
            }
        }
    }
    return missing;
}

} // namespace PendrelTest
