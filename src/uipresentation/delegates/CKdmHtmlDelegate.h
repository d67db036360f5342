#pragma once

#include "TRowHtmlDelegate.h"

class CCustomKdmItemModel;

// The key rows: the record of the shared key model, with its ingest date.
struct CKdmHtmlDelegateTraits
{
    using Model = CCustomKdmItemModel;
    static constexpr bool Fill = true;
    static Model *model();
    static bool html(
        const Model &model, const QModelIndex &index, qint64 localTime, bool withTitle, QString &html);
};

class CKdmHtmlDelegate : public TRowHtmlDelegate<CKdmHtmlDelegateTraits>
{
    Q_OBJECT
public:
    explicit CKdmHtmlDelegate(QObject *parent = nullptr)
        : TRowHtmlDelegate<CKdmHtmlDelegateTraits>(parent)
    { }
};
