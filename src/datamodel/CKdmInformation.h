/*
 * Gathers CKdmInfo records in a TRecordList keyed by their id; the methods forward to it, and
 * setLocalTime works on the same list in place.
 */
#pragma once

#include "CKdmInfo.h"
#include "IJsonizable.h"
#include "TRecordList.h"

// The keys of one answer, in the server's order, looked up by id.
class CKdmInformation : public IJsonizable
{
public:
    void addKdm(const CKdmInfo *kdm) { m_kdms.add(kdm); }
    void removeKdm(const QString &id) { m_kdms.remove(id); }
    void removeKdm(const CKdmInfo *kdm) { m_kdms.removeRecord(kdm); }
    bool getKdm(const QString &id, CKdmInfo &kdm) const { return m_kdms.find(id, kdm); }
    // setLocalTime relies on list() giving the held vector itself, so changes through this pointer
    // alter the answer.
    QVector<CKdmInfo> *getKdmList() { return m_kdms.list(); }
    void setLocalTime(qint64 localTime);

    QMap<QString, QVariant> toJsonVariantMap() override { return m_kdms.toVariantMap("kdmlist"); }
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    TRecordList<CKdmInfo, &CKdmInfo::getId> m_kdms;
};
