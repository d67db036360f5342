/*
 * Collects log entries in a record list and writes them out under one key.
 */
#pragma once

#include "CUserLogInfo.h"
#include "IJsonizable.h"
#include "TRecordList.h"

#include <QMetaType>
#include <QVector>

// A user log, in the order added.
class CUserLogInformation : public IJsonizable
{
public:
    void addUserLogInfo(const CUserLogInfo &entry) { m_userLogList.add(entry); }
    QVector<CUserLogInfo> *getUserLogList() { return m_userLogList.list(); }

    QMap<QString, QVariant> toJsonVariantMap() override { return m_userLogList.toVariantMap("userLogList"); }
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    // The list type takes a key getter, here the time stamp, though this class offers no lookup or
    // removal by it.
    TRecordList<CUserLogInfo, &CUserLogInfo::getTimeStamp> m_userLogList;
};

Q_DECLARE_METATYPE(CUserLogInformation)
