/*
 * Wraps a TRecordList keyed by CCplInfo::getId and forwards its calls to it. Serialization goes
 * one way: the list is written under "cpllist", while reading a map leaves the records as they
 * were.
 */
#pragma once

#include "CCplInfo.h"
#include "IJsonizable.h"
#include "TRecordList.h"

// The compositions of one answer, in the server's order, looked up by id.
class CCplInformation : public IJsonizable
{
public:
    void addCpl(const CCplInfo *cpl) { m_cpls.add(cpl); }
    void removeCpl(const QString &id) { m_cpls.remove(id); }
    void removeCpl(const CCplInfo *cpl) { m_cpls.removeRecord(cpl); }
    bool getCplById(const QString &id, CCplInfo &cpl) const { return m_cpls.find(id, cpl); }
    // The pointer is not const, so a caller can change records through it.
    QVector<CCplInfo> *getCplList() { return m_cpls.list(); }
    void setLocalTime(quint32 localTime);

    QMap<QString, QVariant> toJsonVariantMap() override { return m_cpls.toVariantMap("cpllist"); }
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    TRecordList<CCplInfo, &CCplInfo::getId> m_cpls;
};
