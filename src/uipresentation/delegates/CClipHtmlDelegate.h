#pragma once

#include "TRowHtmlDelegate.h"

class CCustomCplItemModel;

// The composition rows: the record of the shared CPL model, with its ingest date.
struct CClipHtmlDelegateTraits
{
    using Model = CCustomCplItemModel;
    static constexpr bool Fill = true;
    static Model *model();
    static bool html(
        const Model &model, const QModelIndex &index, qint64 localTime, bool withTitle, QString &html);
};

class CClipHtmlDelegate : public TRowHtmlDelegate<CClipHtmlDelegateTraits>
{
    Q_OBJECT
public:
    explicit CClipHtmlDelegate(QObject *parent = nullptr)
        : TRowHtmlDelegate<CClipHtmlDelegateTraits>(parent)
    { }
};
