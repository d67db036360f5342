#pragma once

#include "IJsonizable.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <utility>

// One moment of a live IP stream detection. While it runs, nothing else in
// it is meaningful; once it has ended, a non-zero error is the server's code
// of the failed detection and the lists hold the PIDs found, in the server's
// order.
class CLiveIpStreamingDetectionStatus : public IJsonizable
{
public:
    CLiveIpStreamingDetectionStatus() = default;

    QStringList getAudioPIDList() const { return m_audioPIDList; }
    void setAudioPIDList(QStringList pids) { m_audioPIDList = std::move(pids); }
    QStringList getVideoPIDList() const { return m_videoPIDList; }
    void setVideoPIDList(QStringList pids) { m_videoPIDList = std::move(pids); }
    QStringList getTextPIDList() const { return m_textPIDList; }
    void setTextPIDList(QStringList pids) { m_textPIDList = std::move(pids); }
    QString getSourceIPAddress() const { return m_sourceIPAddress; }
    void setSourceIPAddress(QString address) { m_sourceIPAddress = std::move(address); }
    QString getNetworkInterface() const { return m_networkInterface; }
    void setNetworkInterface(QString networkInterface) { m_networkInterface = std::move(networkInterface); }
    unsigned int getSourcePort() const { return m_sourcePort; }
    void setSourcePort(unsigned int port) { m_sourcePort = port; }
    unsigned int getError() const { return m_error; }
    void setError(unsigned int error) { m_error = error; }
    bool getIsRunning() const { return m_isRunning; }
    void setIsRunning(bool running) { m_isRunning = running; }

    // All eight fields; nothing is read back.
    QMap<QString, QVariant> toJsonVariantMap() override;
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    QStringList m_audioPIDList;
    QStringList m_videoPIDList;
    QStringList m_textPIDList;
    QString m_sourceIPAddress;
    QString m_networkInterface;
    unsigned int m_sourcePort = 0;
    unsigned int m_error = 0;
    bool m_isRunning = false;
};
