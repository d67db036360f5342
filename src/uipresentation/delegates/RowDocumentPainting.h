#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class QTextDocument;

// A row's HTML as it reads on the selection: the row's own colours are
// chosen for the white list (a grey second line, black notes) and fade into
// the selection's blue, so a row drawn on the selection shows all its text
// in the selection's text colour. A row whose background role fills the
// cell hides the selection and keeps its colours.

// Whether the cell shows the selection behind its text: selected, and not
// covered by a background fill of its own (filled: the delegate fills the
// background role).
bool rowOnSelection(const QStyleOptionViewItem &option, const QModelIndex &index, bool filled);

// html with its grey and black texts in the selection's text colour when
// onSelection; otherwise with its grey a darker one that reads on white.
QString rowHtmlForState(const QString &html, const QStyleOptionViewItem &option, bool onSelection);

// The colour of a row's text that its HTML gives no colour of its own: the
// selection's text colour when onSelection, else the application's.
QColor rowTextColour(const QStyleOptionViewItem &option, bool onSelection);

// The font a row's document draws its title in: the application font,
// which a document takes when it is made, in the bold of the title block.
// A title is elided in this font, never in the list's own: the list's font
// is neither the document's nor bold.
QFont rowTitleFont();

// The width a row's document lays its lines out in, in a cell this wide:
// the cell less the document's margins.
int rowTextWidth(int cellWidth);

// How wide the markup a title block holds before its title (a picture)
// draws in the title's line; 0 for none.
int rowTitlePrefixWidth(const QString &prefixHtml);

// Where a row's document draws its title: the first line of the first block
// that holds text, the title being that block's text after the pictures it
// may start with (the mark of a composition being ingested). Empty (no
// start) for a document without text.
struct RowTitleLine
{
    // Document positions of the title's first character and behind its last.
    int start = -1;
    int end = -1;
    // From the title's left edge to the end of its text, the line's height,
    // in the document's coordinates.
    QRect place;
    // The base line, from the place's top.
    int baseline = 0;
    QFont font;
    // The colour the title's HTML gives it; invalid when it gives none.
    QColor colour;

    bool isValid() const { return start >= 0; }
};
RowTitleLine rowTitleLine(QTextDocument &document);

// Draws the document into clip (painter coordinates), its default text in
// the selection's text colour when onSelection, else in the application's.
// Without its title, the title's line is laid out as ever but its text
// left out, from the title's start rightwards and up to the clip's top (the
// glyphs that reach above the line with it): the row editor draws it there.
void drawRowDocument(QPainter *painter, QTextDocument &document, const QRect &clip,
    const QStyleOptionViewItem &option, bool onSelection, bool withoutTitle = false);
