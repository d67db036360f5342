#pragma once

#include "CApplication.h"
#include "CCacheData.h"
#include "CDelegateEditorWidget.h"
#include "CHtmlDelegate.h"
#include "CMainStatus.h"
#include "CRowSizeCache.h"
#include "CSafeTextDocument.h"
#include "CUtil.h"
#include "ItemDataRoles.h"
#include "RowCellLines.h"
#include "RowDocumentPainting.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QTreeView>
#include <QtMath>

// The row delegates of the content and ingest lists: the cell that carries
// IdRole shows the record that the shared model holds under that id,
// rendered with CUtil::getHTML at the cached main status's local time
// (laid out anew only when that HTML changed); every other cell (and a cell
// whose id the model does not hold) shows its own display text. The five
// delegates differ only in their Traits:
//   using Model;                         the shared model (not owned)
//   static Model *model();               taken once, at construction
//   static constexpr bool Fill;          the background role is filled
//   static bool html(const Model &, const QModelIndex &, qint64 localTime,
//                    bool withTitle, QString &html);
//                                        the record's HTML; false when the
//                                        id is not held
//
// The title in the HTML is shortened to the cell only inside the title
// block that CUtil::getHTML writes ("<div class='titleStyle'><b>", a prefix,
// the escaped title, "</b></div>"): a text elsewhere that equals the title
// (an annotation) stays whole, and a title that reads like markup ("td",
// "div") cannot break the document. The plain title is elided, then
// escaped.
template <typename Traits> class TRowHtmlDelegate : public CHtmlDelegate
{
public:
    using Model = typename Traits::Model;

    explicit TRowHtmlDelegate(QObject *parent = nullptr)
        : CHtmlDelegate(parent)
        , m_model(Traits::model())
    { }

    Model *model() const { return m_model; }

    // What a paint of the cell shows: the record's HTML with the title
    // shortened to the cell and its cells in as many lines as the cell's
    // width needs, or the cell's own display text.
    QString rowHtml(const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        QString html;
        if (m_model && Traits::html(*m_model, index, localTime(), true, html))
            return RowCellLines::fitted(
                withShortTitle(
                    html, CUtil::escapedForHTML(index.data(TitleRole).toString()), getTextCliped(option, index)),
                textAreaWidth(option, index, option.rect.width()));
        return option.text;
    }

    void drawMetadata(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
        const QString &styleSheet) const override
    {
        QStyleOptionViewItem cell(option);
        const RowText text = rowText(cell, index);

        QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
        QTextDocument &document = rowDocument(text.html, styleSheet);

        cell.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

        painter->translate(option.rect.topLeft());
        const QRect clip(0, 0, option.rect.width(), option.rect.height());
        if (Traits::Fill)
            drawBackground(painter, option, index, clip);
        drawVerticalLine(painter, option, index, clip);
        drawRowDocument(painter, document, clip, cell, text.onSelection, titleOnEditor(index));
    }

    // The height of the document a paint draws (the record's lines in the
    // style sheet's fonts and the language's application font), never less
    // than the base's: the row shows every line of its record. The title
    // is one line whatever its width, so the record is laid out whole.
    // Records of one kind are equally tall where their titles are drawn in
    // the same fonts: one record of each kind and title scripts is laid out,
    // the other rows take its height. A cell measured is kept by its row of
    // the source model (CRowSizeCache): the sorts and filters of a long
    // list lay its rows out again without measuring them.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // A tree view asks without the cell's width: its column's. Its rows
        // are laid out again when its width changes, since their cells may
        // then take another number of lines.
        int width = option.rect.width();
        if (const auto *tree = qobject_cast<const QTreeView *>(option.widget); tree && width < 0) {
            width = tree->columnWidth(index.column());
            if (m_widthWatched.data() != tree) {
                auto *watched = const_cast<TRowHtmlDelegate *>(this);
                m_widthWatched = const_cast<QTreeView *>(tree);
                m_widthWatched->installEventFilter(watched);
            }
        }
        // The cells' lines as wide as the row's text runs, left of the
        // list's row buttons.
        width = textAreaWidth(option, index, width);
        return m_rowSizes.size(index, width, [&] { return measuredSizeHint(option, index, width); });
    }

    // The size measured, as sizeHint() gives it for a cell not kept.
    QSize measuredSizeHint(const QStyleOptionViewItem &option, const QModelIndex &index, int width) const
    {
        QSize hint = CHtmlDelegate::sizeHint(option, index);
        const QString record = CRowHeightCache::recordKey(index);
        if (!m_model || record.isEmpty())
            return hint;
        const QString key = record + QLatin1Char('/') + QString::number(width);
        const int height = m_recordHeights.height(key, [&] { return recordHeight(index, record, width); });
        hint.setHeight(qMax(hint.height(), height));
        return hint;
    }

    // The height of the laid-out document of the row's record, its cells in
    // the lines a cell of the width needs (0 or less: in one line); -1 when
    // the model does not hold it. Every width that holds the record's cells
    // in one line shares one height, kept under the record's key: a list
    // shown at a new width lays out only the records it breaks into lines.
    int recordHeight(const QModelIndex &index, const QString &record, int width = 0) const
    {
        QString html;
        if (!m_model || !Traits::html(*m_model, index, localTime(), true, html))
            return -1;
        const QString fitted = RowCellLines::fitted(html, width);
        if (fitted != html || record.isEmpty())
            return documentHeight(fitted);
        return m_recordHeights.height(record + QStringLiteral("/one line"), [&] { return documentHeight(html); });
    }

    // Lays the row's record out in one line and keeps its height: the
    // fonts its texts are drawn in are loaded now rather than when the list
    // is measured, and every width that holds it in one line has its height.
    void prepareFonts(const QModelIndex &index) const
    {
        recordHeight(index, CRowHeightCache::recordKey(index));
    }

    // The height of the record's document laid out as a paint draws it.
    static int documentHeight(const QString &html)
    {
        CSafeTextDocument document;
        document.setDefaultStyleSheet(CUtil::getHTMLStyleSheet());
        document.setHtml(html);
        return qCeil(document.size().height());
    }

    // The plain title elided to the place the cell's document gives it,
    // then escaped: the width of the cell's text (textAreaWidth) less the
    // document's margins and the picture the title may start with,
    // measured in the title's bold.
    QString getTextCliped(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QString title = index.data(TitleRole).toString();
        int width = rowTextWidth(textAreaWidth(option, index, option.rect.width()));
        QString html;
        if (m_model && Traits::html(*m_model, index, localTime(), true, html))
            width -= rowTitlePrefixWidth(titlePrefix(html, CUtil::escapedForHTML(title)));
        return CUtil::escapedForHTML(QFontMetrics(rowTitleFont()).elidedText(title, Qt::ElideRight, width));
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *rowEditor = qobject_cast<CDelegateEditorWidget *>(editor);
        if (!rowEditor)
            return;
        QString metadata;
        if (!m_model || !Traits::html(*m_model, index, localTime(), false, metadata))
            metadata = index.data(MetaDataRole).toString();
        rowEditor->setTitleData(index.data(TitleRole).toString());
        rowEditor->setMetaData(metadata);
        rowEditor->setHtmlData(index.data(Qt::DisplayRole).toString());
    }

    // html with the escaped title at the end of its title block replaced by
    // shortTitle; unchanged without such a block.
    static QString withShortTitle(const QString &html, const QString &escapedTitle, const QString &shortTitle)
    {
        const TitleInBlock found = titleInBlock(html, escapedTitle);
        if (found.start < 0)
            return html;
        QString shortened(html);
        shortened.replace(found.start, escapedTitle.size(), shortTitle);
        return shortened;
    }

    // What html's title block holds before the escaped title (the picture
    // of a composition being ingested); empty without such a block.
    static QString titlePrefix(const QString &html, const QString &escapedTitle)
    {
        const TitleInBlock found = titleInBlock(html, escapedTitle);
        return found.start < 0 ? QString() : html.mid(found.blockStart, found.start - found.blockStart);
    }

protected:
    RowText rowText(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool onSelection = rowOnSelection(option, index, Traits::Fill);
        return {rowHtmlForState(rowHtml(option, index), option, onSelection), onSelection};
    }

    // The delegate filters the events of its row editors (the base's
    // handling: a lost focus commits and closes the editor) and those of
    // the view whose width it follows. The view is no editor: its events
    // never reach the editors' handling, which would commit and close the
    // view itself through the view (Qt warns of an editor that does not
    // belong to it) and swallow its Tab, Return and Escape keys.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widthWatched.data()) {
            if (event->type() == QEvent::Resize) {
                const auto *resize = static_cast<const QResizeEvent *>(event);
                if (resize->size().width() != resize->oldSize().width())
                    emit sizeHintChanged(QModelIndex());
            }
            // The view painted for hears its hiding from the base.
            return isPaintedView(watched) && CHtmlDelegate::eventFilter(watched, event);
        }
        return CHtmlDelegate::eventFilter(watched, event);
    }

private:
    // Where the escaped title stands at the end of html's title block, and
    // where the block's text starts; -1 without such a block.
    struct TitleInBlock
    {
        qsizetype blockStart = -1;
        qsizetype start = -1;
    };
    static TitleInBlock titleInBlock(const QString &html, const QString &escapedTitle)
    {
        static const QString Opening = QStringLiteral("<div class='titleStyle'><b>");
        static const QString Closing = QStringLiteral("</b></div>");
        const qsizetype start = html.indexOf(Opening);
        if (start < 0 || escapedTitle.isEmpty())
            return {};
        const qsizetype end = html.indexOf(Closing, start + Opening.size());
        if (end < 0)
            return {};
        const qsizetype titleStart = end - escapedTitle.size();
        if (titleStart < start + Opening.size()
            || QStringView(html).mid(titleStart, escapedTitle.size()) != escapedTitle)
            return {};
        return {start + Opening.size(), titleStart};
    }

    static qint64 localTime()
    {
        CMainStatus status;
        if (CApplication::m_cache)
            CApplication::m_cache->getMainStatus(status);
        return status.getLocalTime();
    }

    Model *const m_model;
    mutable CRowHeightCache m_recordHeights;
    mutable CRowSizeCache m_rowSizes;
    // The view whose width the rows' heights follow.
    mutable QPointer<QObject> m_widthWatched;
};
