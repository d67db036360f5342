/*
 * Removes a user by the entry's address, so users with equal names stay distinct.
 */
#include "CUserInformation.h"

void CUserInformation::removeUser(const CUserInfo *user)
{
    QVector<CUserInfo> &users = *m_users.list();
    for (qsizetype i = 0; i < users.size(); ++i) {
        if (&users.at(i) == user) {
            users.removeAt(i);
            return;
        }
    }
}
