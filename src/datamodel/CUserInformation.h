#pragma once

#include "CUserInfo.h"
#include "TRecordList.h"

#include <QVector>

// A list of users, in the order added. Not a variant-map interface: the two
// conversions are plain members.
class CUserInformation
{
public:
    void addUser(const CUserInfo *user) { m_users.add(user); }
    // Removes the entry the pointer designates (found by address, so it must
    // point into this list); any other pointer, null included, removes nothing.
    void removeUser(const CUserInfo *user);
    QVector<CUserInfo> *getUserList() { return m_users.list(); }

    QMap<QString, QVariant> toJsonVariantMap() const { return m_users.toVariantMap("userlist"); }
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &) {}

private:
    TRecordList<CUserInfo, &CUserInfo::getName> m_users;
};

Q_DECLARE_METATYPE(CUserInformation)
