#pragma once

#include <QList>
#include <QString>
#include <Qt>

class QWidget;

namespace PendrelTest {

// One text an operator sees, with the widget whose font draws it.
struct VisibleText
{
    const QWidget *widget = nullptr;
    QString text;
};

// The texts shown by the visible widgets below root: labels (rich text as
// plain text), buttons, tab titles, combo boxes, line edits and, for the
// cells of the rows an item view shows, the text of each of itemRoles
// (the roles its delegate draws).
QList<VisibleText> visibleTexts(const QWidget *root, const QList<int> &itemRoles = {Qt::DisplayRole});

// The texts among visibleTexts(root, itemRoles) holding a character the
// widget's font (with its fallbacks) cannot draw, each as
// "<class> <object name>: <text>"; empty when none would show a
// missing-glyph box.
QStringList textsWithMissingGlyphs(const QWidget *root, const QList<int> &itemRoles = {Qt::DisplayRole});

} // namespace PendrelTest
