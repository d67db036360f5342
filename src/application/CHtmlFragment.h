#pragma once

#include <QString>

// Builds the HTML fragment of a list row from the building blocks that every
// row shares. Contents are appended as given: escape texts before passing
// them.
class CHtmlFragment
{
public:
    CHtmlFragment &append(const QString &piece);

    // "<html><body>" and "</body></html>".
    CHtmlFragment &pageOpening();
    CHtmlFragment &pageClosing();
    // The bold title block, with an optional prefix (an image tag) before it.
    CHtmlFragment &titleBlock(const QString &escapedTitle, const QString &prefix = QString());
    // The row table and its first row, and their closing.
    CHtmlFragment &rowOpening();
    CHtmlFragment &rowTableOpening();
    CHtmlFragment &rowClosing();
    // A vertically centred cell of a fixed width, in grey or in the default colour.
    CHtmlFragment &greyCell(int width, const QString &content);
    CHtmlFragment &plainCell(int width, const QString &content);
    // A cell spanning two columns, in grey (the font element is left open).
    CHtmlFragment &greySpanningCell(const QString &content);
    // The ingest-date icon and a grey cell with the date.
    CHtmlFragment &ingestDateCells(qint64 ingestDate);

    QString text() const { return m_html; }

private:
    QString m_html;
};
