/*
 * Holds one storage status as plain values: a state, an error code, two sizes in bytes and the
 * rebuild progress. The setters store what they are given without checks, and the variant map is
 * built from the stored values.
 */
#pragma once

#include "Enumerations.h"
#include "IJsonizable.h"

#include <QMetaType>
#include <QtGlobal>

// The server's content storage as a whole. The rebuild progress is in
// hundredths of a percent: 10000 is a finished rebuild.
class CStorageStatus : public IJsonizable
{
public:
    StorageState getStorageState() const { return m_storageState; }
    void setStorageState(StorageState state) { m_storageState = state; }
    quint32 getError() const { return m_error; }
    void setError(quint32 error) { m_error = error; }
    quint64 getTotalSizeInBytes() const { return m_totalSizeInBytes; }
    void setTotalSizeInBytes(quint64 bytes) { m_totalSizeInBytes = bytes; }
    quint64 getUsedSizeInBytes() const { return m_usedSizeInBytes; }
    void setUsedSizeInBytes(quint64 bytes) { m_usedSizeInBytes = bytes; }
    quint32 getRebuildProgression() const { return m_rebuildProgression; }
    // Nothing limits the value to 10000. A progress of 25.5 percent is passed as 2550.
    void setRebuildProgression(quint32 hundredthsOfPercent) { m_rebuildProgression = hundredthsOfPercent; }

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    StorageState m_storageState = StorageState::NotConnected;
    quint32 m_error = 0;
    quint64 m_totalSizeInBytes = 0;
    quint64 m_usedSizeInBytes = 0;
    quint32 m_rebuildProgression = 0;
};

// Lets a status travel inside a QVariant, which needs it to stay default constructible and
// copyable.
Q_DECLARE_METATYPE(CStorageStatus)
