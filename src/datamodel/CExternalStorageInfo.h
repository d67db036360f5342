/*
 * Describes one external storage by its URL, name, connection and parsing flags and two byte
 * counts. Each setter changes its own field alone, so a caller that learns of a new state has to
 * set every field it affects.
 */
#pragma once

#include "IJsonizable.h"

#include <QString>
#include <QtGlobal>

// One external storage the server sees; every request about a storage names
// it by its URL.
class CExternalStorageInfo : public IJsonizable
{
public:
    QString getUrl() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    bool getIsConnection() const { return m_isConnected; }
    void setIsConnection(bool connected) { m_isConnected = connected; }
    bool getIsBeingParsed() const { return m_isBeingParsed; }
    void setIsBeingParsed(bool parsed) { m_isBeingParsed = parsed; }
    quint64 getTotalSizeInBytes() const { return m_totalSizeInBytes; }
    void setTotalSizeInBytes(quint64 bytes) { m_totalSizeInBytes = bytes; }
    quint64 getUsedSizeInBytes() const { return m_usedSizeInBytes; }
    void setUsedSizeInBytes(quint64 bytes) { m_usedSizeInBytes = bytes; }

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    // CExternalStorageInformation looks records up by this value, so it should be set before the
    // record is added there.
    QString m_url;
    QString m_name;
    bool m_isConnected = false;
    bool m_isBeingParsed = false;
    // Both sizes are unsigned and set separately, so compare them before subtracting: a total of 0
    // minus a used size of 1 wraps to 18446744073709551615.
    quint64 m_totalSizeInBytes = 0;
    quint64 m_usedSizeInBytes = 0;
};
