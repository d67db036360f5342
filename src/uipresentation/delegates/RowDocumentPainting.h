#pragma once

#include <QString>

class QModelIndex;
class QPainter;
class QRect;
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

// Draws the document into clip (painter coordinates), its default text in
// the selection's text colour when onSelection, else in the application's.
void drawRowDocument(QPainter *painter, QTextDocument &document, const QRect &clip,
    const QStyleOptionViewItem &option, bool onSelection);
