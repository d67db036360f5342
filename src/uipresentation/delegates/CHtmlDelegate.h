#pragma once

#include "CRowDocumentCache.h"
#include "CRowHeightCache.h"

#include <QFont>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <utility>

// The base of the console's HTML item delegates: paints a cell as a small
// HTML document laid out with CUtil::getHTMLStyleSheet(), and, for rows that
// carry MarqueeEditorRole and whose title does not fit, opens a
// CDelegateEditorWidget over the cell that scrolls the whole title.
//
// The row editor stands over the row as the list draws it: the row keeps
// its look (the selection, its other lines, the buttons floating over it)
// and the editor only takes the title's place on the title's line, in the
// title's font and colour. While it is open, a paint of its cell leaves the
// title out.
//
// Subclasses replace the virtual steps below; the base calls each of them
// through the virtual, so a subclass's version is used everywhere.
//
// Rules for every subclass:
// - Documents painted or measured are CSafeTextDocuments: row markup holds
//   server texts and must never make the program read a file.
// - A title is elided as plain text and escaped afterwards (as
//   getTextCliped() does): never elide text that is already escaped, an
//   entity such as "&amp;" would be cut in half.
// - A title handed to a CUtil row builder goes in plain: the builder
//   escapes it itself.
// - A painted document comes from rowDocument(): the delegate keeps the
//   documents of the rows it drew last, laid out, and builds one only for
//   HTML it has not drawn lately. They are kept while the view they were
//   painted for is shown: once it is hidden (its page or tab left, its
//   dialog closed) they are let go, and its next paint lays out only the
//   rows it shows then.
class CHtmlDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CHtmlDelegate(QObject *parent = nullptr);

    void setDrawHorizontalLine(bool draw) { m_drawHorizontalLine = draw; }
    bool getDrawHorizontalLine() const { return m_drawHorizontalLine; }

    // Whether the row's title is clipped (both sides compared escaped).
    bool isTextCliped(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    // The editor covers the cell; a row editor's title takes the place and
    // look of the title the cell draws (as the view's selection shows it).
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

    // Paints the cell: the style's item (background, selection, focus,
    // check box) without text, then the background colour, the left line
    // and the HTML of getMetaDataString().
    virtual void drawMetadata(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                              const QString &styleSheet) const;
    // The title elided to the cell, escaped for HTML.
    virtual QString getTextCliped(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // The HTML to paint: the bold title and the metadata once a row editor
    // was committed, else the cell's display text.
    virtual QString getMetaDataString(const QModelIndex &index, const QStyleOptionViewItem &option) const;
    // Fills the cell but its last pixel row with the background role's colour.
    virtual void drawBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                                const QRect &rect) const;
    // A line along the left edge when LeftLineRole is 1.
    virtual void drawVerticalLine(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                                  const QRect &rect) const;

protected:
    // The events of the view the delegate last painted for: a hidden view
    // lets its documents go. They never reach the editors' handling (that
    // would commit and close the view itself); every other object's do.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Whether watched is the view the delegate last painted for.
    bool isPaintedView(const QObject *watched) const { return watched && watched == m_paintedView.data(); }

    // What a paint of the cell draws: the HTML, as the cell's state shows it,
    // and whether it stands on the selection. The base: getMetaDataString()
    // on the selection unless a background fill covers it.
    struct RowText
    {
        QString html;
        bool onSelection = false;
    };
    virtual RowText rowText(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // Whether the cell's title is drawn by the row editor open over it: a
    // paint of the cell leaves the title out.
    bool titleOnEditor(const QModelIndex &index) const;
    // How wide the cell's text may run: the cell's width less what the
    // list's row buttons (CCustomView's option frame, over the right end of
    // the current row) cover of the cell's column. Every row of the list
    // keeps its text there, so that a row reads the same selected or not.
    static int textAreaWidth(const QStyleOptionViewItem &option, const QModelIndex &index, int cellWidth);

    // The laid-out document of html in styleSheet, from the delegate's
    // cache of the rows drawn last.
    QTextDocument &rowDocument(const QString &html, const QString &styleSheet) const;
    int cachedRowDocuments() const { return m_documents.size(); }
    // The size of the document of the cell's display text laid out at the
    // width of option's rectangle (no wrapping below zero).
    static QSize displayTextDocumentSize(const QStyleOptionViewItem &option);
    // The same unrounded: the document's ideal width and its height.
    static QSizeF exactDisplayTextDocumentSize(const QStyleOptionViewItem &option);
    // The unrounded size of text laid out at the width of option's
    // rectangle, laid out once per text and width (a change of the
    // application font lays out again).
    QSizeF cachedDisplayTextDocumentSize(const QStyleOptionViewItem &option, const QString &text) const;

private:
    // Follows the view a cell is painted for (its hiding).
    void followPaintedView(const QWidget *view) const;
    // Lets the documents go unless the view painted for is shown again.
    void releaseHiddenViewDocuments();

    mutable CRowDocumentCache m_documents;
    // The view the documents were painted for.
    mutable QPointer<QWidget> m_paintedView;
    mutable CRowHeightCache m_lineHeights;
    mutable int m_markupFontSerial = -1;
    mutable QHash<std::pair<int, QString>, QSizeF> m_markupSizes;
    // The cell whose row editor is open, and that editor.
    mutable QPersistentModelIndex m_editedCell;
    mutable QPointer<QWidget> m_editor;
    bool m_drawHorizontalLine = true;
};
