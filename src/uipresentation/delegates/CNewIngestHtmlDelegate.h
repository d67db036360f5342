#pragma once

#include "TRowHtmlDelegate.h"

class CNewIngestModel;

// The items found on an external storage, by ItemTypeRole: 2 composition, 1 show, any other a key; no ingest
// date.
struct CNewIngestHtmlDelegateTraits
{
    using Model = CNewIngestModel;
    static constexpr bool Fill = true;
    static Model *model();
    static bool html(
        const Model &model, const QModelIndex &index, qint64 localTime, bool withTitle, QString &html);
};

class CNewIngestHtmlDelegate : public TRowHtmlDelegate<CNewIngestHtmlDelegateTraits>
{
    Q_OBJECT
public:
    explicit CNewIngestHtmlDelegate(QObject *parent = nullptr)
        : TRowHtmlDelegate<CNewIngestHtmlDelegateTraits>(parent)
    { }
};
