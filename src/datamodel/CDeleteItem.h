#pragma once

#include "CDeleteErrorInfo.h"

#include <QMap>
#include <QString>
#include <QVector>
#include <QtGlobal>

// One item of a multiple delete with the errors the server reported for it:
// one entry of errors per code of errorCodes, in the server's order. The item
// is blocked (cannot be deleted) when one of its errors has the severity Error.
struct CDeleteItem
{
    QString id;
    QString title;
    bool isBlocked = false;
    QVector<quint32> errorCodes;
    QVector<CDeleteErrorInfo> errors;
};

// The items of one multiple delete.
using DeleteItemList = QVector<CDeleteItem>;
// Per content id, the server's result codes of its deletion.
using ContentDelErrorMap = QMap<QString, QVector<quint32>>;
