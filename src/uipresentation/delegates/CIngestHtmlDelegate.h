#pragma once

#include "TRowHtmlDelegate.h"

class CIngestModel;

// The ingest job rows: the job of the shared ingest model.
struct CIngestHtmlDelegateTraits
{
    using Model = CIngestModel;
    static constexpr bool Fill = true;
    static Model *model();
    static bool html(
        const Model &model, const QModelIndex &index, qint64 localTime, bool withTitle, QString &html);
};

class CIngestHtmlDelegate : public TRowHtmlDelegate<CIngestHtmlDelegateTraits>
{
    Q_OBJECT
public:
    explicit CIngestHtmlDelegate(QObject *parent = nullptr)
        : TRowHtmlDelegate<CIngestHtmlDelegateTraits>(parent)
    { }
};
