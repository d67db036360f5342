#include "CHtmlDelegate.h"

#include "CApplicationFontSerial.h"
#include "CCustomView.h"
#include "CDelegateEditorWidget.h"
#include "CSafeTextDocument.h"
#include "CUtil.h"
#include "ItemDataRoles.h"
#include "RowDocumentPainting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>
#include <QUrl>

namespace {

const QString CueTabImage = QStringLiteral(":/images/cueTabLarge");
// QTextDocument's default margin around its text, pixels.
constexpr qreal DocumentMargin = 4;
// Sizes of markup texts kept before the cache starts again.
constexpr qsizetype MarkupSizesKept = 512;

// Whether an ampersand at position can start an entity: only one followed
// by something other than a blank or the end of the text ("Tom & Jerry"
// reads the same as HTML and as plain text).
bool mayStartEntity(const QString &text, qsizetype position)
{
    return position + 1 < text.size() && text.at(position + 1).unicode() != u' ';
}

// Whether the text reads the same as HTML and as plain text, on one line:
// no markup, no entity, no blank that HTML would collapse or keep.
bool isOneLineText(const QString &text)
{
    bool afterSpace = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        const char16_t code = character.unicode();
        if (code == u'<' || (code == u'&' && mayStartEntity(text, i)) || (code != u' ' && character.isSpace()))
            return false;
        if (code == u' ' && afterSpace)
            return false;
        afterSpace = code == u' ';
    }
    return text.isEmpty() || !afterSpace;
}

// The key of the height of an empty line: descending, so no text's
// (ascending) script key equals it.
const QString EmptyLineKey = QStringLiteral("\uffff\u0001");

} // namespace

CHtmlDelegate::CHtmlDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void CHtmlDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    followPaintedView(option.widget);
    const QString styleSheet = CUtil::getHTMLStyleSheet();
    QStyleOptionViewItem filled(option);
    initStyleOption(&filled, index);
    painter->save();
    drawMetadata(painter, filled, index, styleSheet);
    painter->restore();
}

void CHtmlDelegate::drawMetadata(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                                 const QString &styleSheet) const
{
    QStyleOptionViewItem cell(option);
    const RowText text = rowText(cell, index);
    QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();

    QTextDocument &document = rowDocument(text.html, styleSheet);

    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    painter->translate(cell.rect.topLeft());
    const QRect clip(0, 0, cell.rect.width(), cell.rect.height());
    drawBackground(painter, cell, index, clip);
    drawVerticalLine(painter, cell, index, clip);
    drawRowDocument(painter, document, clip, cell, text.onSelection, titleOnEditor(index));
}

CHtmlDelegate::RowText CHtmlDelegate::rowText(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool onSelection = rowOnSelection(option, index, true);
    return {rowHtmlForState(getMetaDataString(index, option), option, onSelection), onSelection};
}

bool CHtmlDelegate::titleOnEditor(const QModelIndex &index) const
{
    return m_editor && m_editedCell.isValid() && m_editedCell == index;
}

QString CHtmlDelegate::getTextCliped(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The title block of the document this width lays out: bold, in the
    // document's font, inside its margins.
    const int width = rowTextWidth(sizeHint(option, index).width());
    const QString title = index.data(TitleRole).toString();
    // Elide the plain text, then escape: an entity is never cut.
    return CUtil::escapedForHTML(QFontMetrics(rowTitleFont()).elidedText(title, Qt::ElideRight, width));
}

QString CHtmlDelegate::getMetaDataString(const QModelIndex &index, const QStyleOptionViewItem &option) const
{
    const QVariant metaData = index.data(MetaDataRole);
    if (metaData.isValid()) {
        return QStringLiteral("<div class='titleStyle'>") + getTextCliped(option, index) + QStringLiteral("</div> ")
               + metaData.toString();
    }
    return option.text;
}

void CHtmlDelegate::drawBackground(QPainter *painter, const QStyleOptionViewItem &, const QModelIndex &index,
                                   const QRect &rect) const
{
    const QVariant background = index.data(Qt::BackgroundRole);
    if (!background.isValid())
        return;
    // The last pixel row keeps what the style drew there (the row divider).
    const QColor colour = background.typeId() == QMetaType::QColor ? background.value<QColor>()
                                                                     : background.value<QBrush>().color();
    painter->fillRect(QRect(0, 0, rect.width(), rect.height() - 1), QBrush(colour, Qt::SolidPattern));
}

void CHtmlDelegate::drawVerticalLine(QPainter *painter, const QStyleOptionViewItem &, const QModelIndex &index,
                                     const QRect &rect) const
{
    const QVariant line = index.data(LeftLineRole);
    if (line.isValid() && line.toInt() == 1)
        painter->drawLine(QPoint(0, 0), QPoint(0, rect.bottom()));
}

int CHtmlDelegate::textAreaWidth(const QStyleOptionViewItem &option, const QModelIndex &index, int cellWidth)
{
    const auto *view = qobject_cast<const CCustomView *>(option.widget);
    if (!view || cellWidth <= 0 || !index.isValid())
        return cellWidth;
    const int buttons = view->rowButtonsWidth();
    if (buttons <= 0)
        return cellWidth;
    // The buttons stand at the viewport's right edge.
    const int cellRight = view->columnViewportPosition(index.column()) + cellWidth;
    const int covered = qBound(0, cellRight - (view->viewport()->width() - buttons), buttons);
    return qMax(0, cellWidth - covered);
}

bool CHtmlDelegate::isTextCliped(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return CUtil::escapedForHTML(index.data(TitleRole).toString()) != getTextCliped(option, index);
}

QSize CHtmlDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Of what initStyleOption() fills only the display text is measured:
    // read alone, as initStyleOption() reads it, a list of ten thousand
    // rows is measured without asking every row for all its roles.
    QString text = option.text;
    const QVariant display = index.data(Qt::DisplayRole);
    if (display.isValid() && !display.isNull())
        text = displayText(display, option.locale);
    // A text without markup, entities or blanks to collapse is one line of
    // the documents' font unless it is wider than the cell: as wide as the
    // font draws it, and as tall as every line drawn in the same fonts,
    // which is measured once.
    if (isOneLineText(text)) {
        const qreal width = text.isEmpty() ? 0 : QFontMetricsF(QFont()).horizontalAdvance(text);
        if (option.rect.width() < 0 || width + 2 * DocumentMargin <= option.rect.width()) {
            const QString key = text.isEmpty() ? EmptyLineKey : CRowHeightCache::scriptKey(text);
            const int height = m_lineHeights.height(key, [&] {
                QStyleOptionViewItem unbounded(option);
                unbounded.text = text;
                unbounded.rect.setWidth(-1);
                return displayTextDocumentSize(unbounded).height();
            });
            return QSize(static_cast<int>(width + 2 * DocumentMargin), height);
        }
    }
    // Markup: the few texts a list repeats (a validity icon, a group
    // header) are laid out once per width.
    const QSizeF size = cachedDisplayTextDocumentSize(option, text);
    return QSize(static_cast<int>(size.width()), static_cast<int>(size.height()));
}

QSizeF CHtmlDelegate::cachedDisplayTextDocumentSize(const QStyleOptionViewItem &option, const QString &text) const
{
    const int fontSerial = CApplicationFontSerial::current();
    if (fontSerial != m_markupFontSerial || m_markupSizes.size() >= MarkupSizesKept) {
        m_markupSizes.clear();
        m_markupFontSerial = fontSerial;
    }
    const std::pair<int, QString> key(option.rect.width(), text);
    const auto found = m_markupSizes.constFind(key);
    if (found != m_markupSizes.constEnd())
        return *found;
    // The option is copied only for a text not laid out yet.
    QStyleOptionViewItem filled(option);
    filled.text = text;
    const QSizeF size = exactDisplayTextDocumentSize(filled);
    m_markupSizes.insert(key, size);
    return size;
}

QSize CHtmlDelegate::displayTextDocumentSize(const QStyleOptionViewItem &option)
{
    const QSizeF size = exactDisplayTextDocumentSize(option);
    return QSize(static_cast<int>(size.width()), static_cast<int>(size.height()));
}

QSizeF CHtmlDelegate::exactDisplayTextDocumentSize(const QStyleOptionViewItem &option)
{
    CSafeTextDocument document;
    document.addResource(
        QTextDocument::ImageResource, QUrl(CueTabImage), CSafeTextDocument::programImage(CueTabImage));
    document.setHtml(option.text);
    document.setTextWidth(option.rect.width());
    return QSizeF(document.idealWidth(), document.size().height());
}

void CHtmlDelegate::followPaintedView(const QWidget *view) const
{
    if (!view || view == m_paintedView.data())
        return;
    auto *self = const_cast<CHtmlDelegate *>(this);
    if (QObject *previous = m_paintedView.data())
        previous->removeEventFilter(self);
    m_paintedView = const_cast<QWidget *>(view);
    m_paintedView->installEventFilter(self);
}

bool CHtmlDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (isPaintedView(watched)) {
        // A hidden list is not drawn: the documents of its rows are laid
        // out again when it is shown. They go once the event loop turns,
        // not in the turn that switches the page, and only while the list
        // is still hidden then.
        if (event->type() == QEvent::Hide)
            QMetaObject::invokeMethod(this, &CHtmlDelegate::releaseHiddenViewDocuments, Qt::QueuedConnection);
        return false;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

void CHtmlDelegate::releaseHiddenViewDocuments()
{
    if (!m_paintedView || !m_paintedView->isVisible())
        m_documents.clear();
}

QTextDocument &CHtmlDelegate::rowDocument(const QString &html, const QString &styleSheet) const
{
    return m_documents.document(html, styleSheet);
}

QWidget *CHtmlDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    // Only rows that ask for it, and only when their title does not fit.
    const QStyleOptionViewItem cell(option);
    if (!index.data(MarqueeEditorRole).isValid() || !isTextCliped(cell, index))
        return nullptr;
    auto *editor = new CDelegateEditorWidget(parent);
    editor->setFont(option.font);
    editor->startScroll(1000);
    m_editedCell = index;
    m_editor = editor;
    // The title takes the selection's colours when the row is selected
    // after it became current (a press makes a row current, then selects it).
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget); view && view->selectionModel()) {
        auto *shown = const_cast<QAbstractItemView *>(view);
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, editor,
            [shown] { QMetaObject::invokeMethod(shown, "updateEditorGeometries"); });
    }
    return editor;
}

void CHtmlDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    if (editor == m_editor) {
        m_editor = nullptr;
        m_editedCell = QPersistentModelIndex();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

void CHtmlDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *rowEditor = qobject_cast<CDelegateEditorWidget *>(editor);
    if (!rowEditor)
        return;
    rowEditor->setTitleData(index.data(TitleRole).toString());
    rowEditor->setMetaData(index.data(MetaDataRole).toString());
    rowEditor->setHtmlData(index.data(Qt::DisplayRole).toString());
}

void CHtmlDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *rowEditor = qobject_cast<CDelegateEditorWidget *>(editor);
    if (!rowEditor || !model)
        return;
    model->setData(index, rowEditor->getTitlelData(), TitleRole);
    model->setData(index, rowEditor->getMetaData(), MetaDataRole);
    model->setData(index, rowEditor->getHtmlData(), Qt::DisplayRole);
    rowEditor->stopScroll();
}

void CHtmlDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    if (!editor)
        return;
    editor->setGeometry(option.rect);
    auto *rowEditor = qobject_cast<CDelegateEditorWidget *>(editor);
    if (!rowEditor || !index.isValid())
        return;
    // The cell as a paint has it: filled from the index, selected as the
    // view's selection says (the view's option for an editor has no state).
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    if (view && view->selectionModel() && view->selectionModel()->isSelected(index))
        cell.state |= QStyle::State_Selected;
    else
        cell.state &= ~QStyle::State_Selected;
    const RowText text = rowText(cell, index);
    QTextDocument &document = rowDocument(text.html, CUtil::getHTMLStyleSheet());
    const RowTitleLine title = rowTitleLine(document);
    if (!title.isValid())
        return;
    // The title moves from its start to the right margin of the cell's
    // text, left of the row's buttons.
    QRect place = title.place;
    place.setRight(qMax(place.left(),
        textAreaWidth(option, index, option.rect.width()) - 1 - qRound(document.documentMargin())));
    rowEditor->setTitleLook(place, title.baseline, title.font,
        title.colour.isValid() ? title.colour : rowTextColour(cell, text.onSelection));
}
