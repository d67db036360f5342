/*
 * Joins the RAID's own state and error with a list of its disks. The disk methods pass straight on
 * to a TRecordList that uses the port number as its key, and setting a disk does not change the
 * RAID's state or error.
 */
#pragma once

#include "CHDDStatus.h"
#include "Enumerations.h"
#include "IJsonizable.h"
#include "TRecordList.h"

#include <QMetaType>
#include <QVector>

// The RAID's state and error with one entry per disk, looked up by port.
class CRAIDStatus : public IJsonizable
{
public:
    RAIDState getRAIDState() const { return m_raidState; }
    void setRAIDState(RAIDState state) { m_raidState = state; }
    quint32 getError() const { return m_error; }
    void setError(quint32 error) { m_error = error; }

    void addHDDStatus(const CHDDStatus *disk) { m_hddStatusList.add(disk); }
    void removeHDDStatus(qint32 portNumber) { m_hddStatusList.remove(portNumber); }
    void removeHDDStatus(const CHDDStatus *disk) { m_hddStatusList.removeRecord(disk); }
    // The result comes back through the second argument; check the returned flag before using it.
    bool getHDDStatusByPortNumber(qint32 portNumber, CHDDStatus &disk) const
    {
        return m_hddStatusList.find(portNumber, disk);
    }
    // A pointer and not a copy, so it must not be used after this status is gone.
    QVector<CHDDStatus> *getHDDStatusList() { return m_hddStatusList.list(); }

    // "state", "error" and "HDDlist".
    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    RAIDState m_raidState = RAIDState::NotConfigured;
    quint32 m_error = 0;
    // The getter given as template argument is what makes the port number the key for find() and
    // remove().
    TRecordList<CHDDStatus, &CHDDStatus::getPortNumber> m_hddStatusList;
};

Q_DECLARE_METATYPE(CRAIDStatus)
