#include "CCredentialManager.h"

#include "CUserAccessSettings.h"

#include <QtDebug>

CCredentialManager::CCredentialManager() = default;

CCredentialManager::~CCredentialManager() = default;

CCredentialManager *CCredentialManager::getInstance()
{
    static CCredentialManager instance;
    return &instance;
}

void CCredentialManager::setUserLevel(int role)
{
    m_userLevel = role;
}

bool CCredentialManager::IsAllowed(const QString &group, AccessLevel level)
{
    int required = 0;
    switch (level) {
    case AccessLevel::Read:
        required = accessSettings().GetFunctionalityGroupReadValue(group);
        break;
    case AccessLevel::ReadWrite:
        required = accessSettings().GetFunctionalityGroupReadWriteValue(group);
        break;
    default:
        qWarning() << "Access check of" << group << "with unknown access level" << toInt(level);
        return false;
    }
    // None and unknown role numbers get no more than an anonymous user.
    const bool knownRole
        = m_userLevel >= toInt(UserRoles::Anonymous) && m_userLevel <= toInt(UserRoles::Administrator);
    const int role = knownRole ? m_userLevel : toInt(UserRoles::Anonymous);
    return role >= required;
}

void CCredentialManager::saveFile()
{
    accessSettings().saveFile();
}

void CCredentialManager::reset()
{
    m_userLevel = toInt(UserRoles::Anonymous);
    m_accessSettings.reset();
}

CUserAccessSettings &CCredentialManager::accessSettings()
{
    if (!m_accessSettings)
        m_accessSettings = std::make_unique<CUserAccessSettings>();
    return *m_accessSettings;
}
