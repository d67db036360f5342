#pragma once

#include "TRowHtmlDelegate.h"

class CCustomShowItemModel;

// The show rows: the record of the shared show model, with its ingest date; the cell is not filled.
struct CShowHtmlDelegateTraits
{
    using Model = CCustomShowItemModel;
    static constexpr bool Fill = false;
    static Model *model();
    static bool html(
        const Model &model, const QModelIndex &index, qint64 localTime, bool withTitle, QString &html);
};

class CShowHtmlDelegate : public TRowHtmlDelegate<CShowHtmlDelegateTraits>
{
    Q_OBJECT
public:
    explicit CShowHtmlDelegate(QObject *parent = nullptr)
        : TRowHtmlDelegate<CShowHtmlDelegateTraits>(parent)
    { }
};
