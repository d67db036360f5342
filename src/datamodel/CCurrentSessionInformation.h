#pragma once

#include "CUserInformation.h"
#include "IJsonizable.h"

// The users that have an open session on the server, in the order added.
class CCurrentSessionInformation : public IJsonizable
{
public:
    void addCurrentSessionInformation(const CUserInfo *user) { m_users.addUser(user); }

    // The map of the user list: the single key "userlist".
    QMap<QString, QVariant> toJsonVariantMap() override { return m_users.toJsonVariantMap(); }
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override { m_users.fromJsonVariantMap(map); }

private:
    CUserInformation m_users;
};
