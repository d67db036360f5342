#pragma once

#include <QList>

class CCplInfo;
class CKdmInfo;
class CShowInfo;
class QStandardItem;

// The thirteen cells of one row of the new-ingest model, for an item found on
// an external storage. Validity icons are those at the given server local
// time. Column 0 is the check cell, made without any flags (neither enabled
// nor tickable) until the end of parsing decides.
//
//   0 check cell            6 id
//   1 validity icon (HTML)  7 present mark (LeftLineRole; ContentPresentRole later)
//   2 roles: title, id, kind (ItemTypeRole)   8 key validity (keys only)
//   3 kind 1 show, 2 CPL, 3 KDM (with ContentKindRole on CPL rows)
//   4 storage URL           9 id, the CPL id for a key
//   5 title                 10 1, the certificate kind for a key
//                           11 "1" with an immersive sound track ("1" for a key of that renderer)
//                           12 issue date, seconds since 1970 (a number, so that it sorts as one)
class CNewIngestRow
{
public:
    CNewIngestRow() = delete;

    static constexpr int ColumnCount = 13;
    enum Column {
        CheckColumn = 0,
        IconColumn = 1,
        TitleRolesColumn = 2,
        TypeColumn = 3,
        UrlColumn = 4,
        TitleColumn = 5,
        IdColumn = 6,
        PresentColumn = 7,
        KeyValidityColumn = 8,
        SortIdColumn = 9,
        CertificateColumn = 10,
        ImmersiveColumn = 11,
        IssueDateColumn = 12,
    };

    static QList<QStandardItem *> cells(const CShowInfo &show, qint64 localTime, bool immersiveConfigured);
    static QList<QStandardItem *> cells(const CCplInfo &cpl, qint64 localTime, bool immersiveConfigured);
    static QList<QStandardItem *> cells(const CKdmInfo &kdm, qint64 localTime);
};
