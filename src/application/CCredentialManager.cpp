/*
 * Decides rights by comparing the user's role number with the number the access settings require
 * for a group. Checks and saves both reach those settings through accessSettings(), which creates
 * them on demand and notes a stamp of the file. forgetUser compares that stamp with the present
 * one to decide whether the loaded settings can stay, while reset drops them regardless.
 */
#include "CCredentialManager.h"

#include "CUserAccessSettings.h"

#include <QDateTime>
#include <QFileInfo>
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
    // Without this step a number above Administrator would pass every check that Administrator
    // passes.
    const int role = knownRole ? m_userLevel : toInt(UserRoles::Anonymous);
    return role >= required;
}

void CCredentialManager::saveFile()
{
    // Loads the access file first if nothing has needed it yet.
    accessSettings().saveFile();
}

bool CCredentialManager::accessFileToSave(QString &path, QByteArray &bytes)
{
    return accessSettings().fileToSave(path, bytes);
}

void CCredentialManager::reset()
{
    m_userLevel = toInt(UserRoles::Anonymous);
    m_accessSettings.reset();
}

void CCredentialManager::forgetUser()
{
    m_userLevel = toInt(UserRoles::Anonymous);
    // With nothing loaded there is nothing to compare; the next use takes a new stamp anyway.
    if (m_accessSettings && accessFileStamp() != m_accessFileStamp)
        m_accessSettings.reset();
}

QString CCredentialManager::accessFileStamp()
{
    const QString path = CUserAccessSettings::accessFilePath();
    if (path.isEmpty())
        return QString();
    const QFileInfo file(path);
    // Differs from the stamp of an existing file, so a file that appears or disappears counts as
    // changed.
    if (!file.exists())
        return QStringLiteral("none");
    // The metadata change time also catches a rewrite that keeps the size and puts the old
    // modification time back.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(file.size())
        .arg(file.lastModified().toMSecsSinceEpoch())
        .arg(file.metadataChangeTime().toMSecsSinceEpoch())
        .arg(file.isFile() ? 1 : 0);
}

CUserAccessSettings &CCredentialManager::accessSettings()
{
    if (!m_accessSettings) {
        // Taken before the read: a change while it reads is a change.
        m_accessFileStamp = accessFileStamp();
        m_accessSettings = std::make_unique<CUserAccessSettings>();
    }
    return *m_accessSettings;
}
