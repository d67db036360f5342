#pragma once

#include "Enumerations.h"

#include <QByteArray>
#include <QString>

#include <memory>

class CUserAccessSettings;

// The rights check of the user logged in: a functionality group may be used
// for an access level when the user's role reaches the group's level in the
// access file. One process-wide instance, used from the GUI thread only.
class CCredentialManager
{
public:
    static CCredentialManager *getInstance();

    // The role of the user logged in, a UserRoles value.
    void setUserLevel(int role);
    // Whether the user may use the group for the access level. The role
    // None and values outside the known roles count as Anonymous; an
    // unknown access level is refused.
    bool IsAllowed(const QString &group, AccessLevel level);
    // Writes the access file (at quit).
    void saveFile();
    // The same, for a write off the GUI thread: the access file's path and
    // the bytes to write there (CSettings::WriteFile); false, told, where
    // saveFile would write nothing.
    bool accessFileToSave(QString &path, QByteArray &bytes);
    // Forgets the user (back to Anonymous) and the access file, which is
    // loaded again when next needed: at the start of every run.
    void reset();
    // Forgets the user (back to Anonymous), at logout. The access file read
    // is kept while the file stays as it was when read (its size and times
    // of change): it is read again only once it has changed, not at every
    // login and logout.
    void forgetUser();

    CCredentialManager(const CCredentialManager &) = delete;
    CCredentialManager &operator=(const CCredentialManager &) = delete;

private:
    CCredentialManager();
    ~CCredentialManager();

    // The access file, loaded at its first use after construction or reset.
    CUserAccessSettings &accessSettings();
    // The access file's size and times of change, as a text; empty while
    // the application directory is unknown.
    static QString accessFileStamp();

    std::unique_ptr<CUserAccessSettings> m_accessSettings;
    // What the access file was when m_accessSettings read it.
    QString m_accessFileStamp;
    int m_userLevel = toInt(UserRoles::Anonymous);
};
