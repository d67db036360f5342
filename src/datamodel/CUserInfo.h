#pragma once

#include "Enumerations.h"
#include "IJsonizable.h"

#include <QMetaType>
#include <QString>

// One user of the media server: login name, role and the server's session text.
// A default user has the role None, which the rights check treats as the highest.
class CUserInfo : public IJsonizable
{
public:
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    UserRoles getRole() const { return m_role; }
    void setRole(UserRoles role) { m_role = role; }
    QString getSessionInfo() const { return m_sessionInfo; }
    void setSessionInfo(const QString &sessionInfo) { m_sessionInfo = sessionInfo; }

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    QString m_name;
    UserRoles m_role = UserRoles::None;
    QString m_sessionInfo;
};

Q_DECLARE_METATYPE(CUserInfo)
