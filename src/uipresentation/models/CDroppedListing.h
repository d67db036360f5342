#pragma once

#include "CExternalStorageParsingInformation.h"
#include "CNewIngestRow.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

#include <memory>

// What a storage listing thrown away held (its rows, the records found and
// their look-ups by id), freed a slice at a time from the event loop, so
// that throwing a long listing away never holds the GUI thread: each turn
// frees at most SliceItems rows, records or look-up entries, from the ends
// of the lists. Once everything is freed the heap's free memory is given
// back (CHeapReturn) and the object deletes itself; deleting it earlier (its
// parent goes) frees the rest at once.
class CDroppedListing : public QObject
{
public:
    static constexpr int SliceItems = 2000;

    CDroppedListing(QList<CNewIngestRow> rows, std::unique_ptr<CExternalStorageParsingInformation> found,
        QList<QHash<QString, qsizetype>> indexes, QObject *parent);

    // What is left to free: rows, records and look-up entries.
    qsizetype left() const;
    // Frees the next slice; false once everything is freed.
    bool freeSlice();

private:
    QList<CNewIngestRow> m_rows;
    std::unique_ptr<CExternalStorageParsingInformation> m_found;
    QList<QHash<QString, qsizetype>> m_indexes;
    qsizetype m_items = 0;
    QTimer m_turns;
};
