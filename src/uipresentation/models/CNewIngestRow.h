#pragma once

#include <QColor>
#include <QString>
#include <QVariant>

class CCplInfo;
class CKdmInfo;
class CShowInfo;

// One row of the new-ingest model, for an item found on an external
// storage: the thirteen cells' values, kept in a few fields and handed out
// by data(). Validity icons are those at the server local time the row was
// made at. The check cell (column 0) is kept here too: its flags (none, that
// is neither enabled nor tickable, until the end of parsing decides) and its
// check state (none until then), so that a listed item costs one small
// record instead of thirteen items, or of one check item and the model's
// room for it.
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
    // What the end of parsing found out about the item.
    enum class Presence : quint8 { Unknown, ToIngest, Present };

    CNewIngestRow(const CShowInfo &show, qint64 localTime, bool immersiveConfigured);
    CNewIngestRow(const CCplInfo &cpl, qint64 localTime, bool immersiveConfigured);
    CNewIngestRow(const CKdmInfo &kdm, qint64 localTime);

    // The value of the cell in the role, as an item holding it would give
    // it (Qt::EditRole reads Qt::DisplayRole); invalid where the cell holds
    // nothing. Column 0 holds its check state alone.
    QVariant data(int column, int role) const;

    // The check cell's flags: none, or enabled and tickable.
    Qt::ItemFlags checkFlags() const;
    void setCheckable(bool checkable) { m_checkable = checkable; }
    bool isCheckable() const { return m_checkable; }
    // Invalid until set.
    QVariant checkStateData() const;
    bool hasCheckState() const { return m_checkState >= 0; }
    Qt::CheckState checkState() const { return Qt::CheckState(qMax<qint8>(m_checkState, 0)); }
    // An invalid value takes the state away.
    void setCheckStateData(const QVariant &value);
    void setCheckState(Qt::CheckState state) { m_checkState = qint8(state); }

    int type() const { return m_type; }
    const QString &id() const { return m_id; }
    const QString &title() const { return m_title; }
    const QString &url() const { return m_url; }
    Presence presence() const { return m_presence; }
    void setPresence(Presence presence) { m_presence = presence; }

private:
    enum class Icon : quint8 { Clip, Show, Template, Key };

    QString m_id;
    QString m_title;
    QString m_url;
    // The content kind of a composition, the CPL id of a key.
    QString m_extra;
    qint64 m_issueDate = 0;
    // Invalid for a key: its icon cell has no background.
    QColor m_background;
    quint8 m_type = 0;
    Icon m_icon = Icon::Clip;
    qint8 m_validity = 0;
    qint8 m_certificate = 1;
    bool m_immersive = false;
    Presence m_presence = Presence::Unknown;
    bool m_checkable = false;
    // -1 while the cell holds no state.
    qint8 m_checkState = -1;
};
