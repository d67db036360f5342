#pragma once

#include "IJsonizable.h"

#include <QString>
#include <QtGlobal>

#include <utility>

// One alternative-content input clip. When its input type is
// "LIVE_IP_STREAMING" it also names a live IP stream: the receiving network
// interface, the source address and port, the stream PIDs and an audio delay.
class CInputClip : public IJsonizable
{
public:
    CInputClip() = default;

    QString getTitle() const { return m_title; }
    void setTitle(QString title) { m_title = std::move(title); }
    unsigned long long getDurationInMilliseconds() const { return m_durationInMilliseconds; }
    void setDurationInMilliseconds(unsigned long long duration) { m_durationInMilliseconds = duration; }
    QString getContentKind() const { return m_contentKind; }
    void setContentKind(QString contentKind) { m_contentKind = std::move(contentKind); }
    QString getProjectorMacro() const { return m_projectorMacro; }
    void setProjectorMacro(QString macro) { m_projectorMacro = std::move(macro); }
    QString getInputType() const { return m_inputType; }
    void setInputType(QString inputType) { m_inputType = std::move(inputType); }
    QString getSourceIpAddress() const { return m_sourceIpAddress; }
    void setSourceIpAddress(QString address) { m_sourceIpAddress = std::move(address); }
    int getSourcePort() const { return m_sourcePort; }
    void setSourcePort(int port) { m_sourcePort = port; }
    QString getNetworkInterface() const { return m_networkInterface; }
    void setNetworkInterface(QString networkInterface) { m_networkInterface = std::move(networkInterface); }
    QString getVideoPID() const { return m_videoPID; }
    void setVideoPID(QString pid) { m_videoPID = std::move(pid); }
    QString getAudioPID() const { return m_audioPID; }
    void setAudioPID(QString pid) { m_audioPID = std::move(pid); }
    QString getTextPID() const { return m_textPID; }
    void setTextPID(QString pid) { m_textPID = std::move(pid); }
    int getAudioDelayInMilliseconds() const { return m_audioDelayInMilliseconds; }
    void setAudioDelayInMilliseconds(int delay) { m_audioDelayInMilliseconds = delay; }
    int getError() const { return m_error; }
    void setError(int error) { m_error = error; }

    // "hours:minutes:seconds" of the low 32 bits of the duration, without
    // leading zeros; hours are not wrapped.
    QString getDurationInTimeFormat() const;

    // All thirteen fields, both ways. The duration is read back as an
    // unsigned 32-bit number.
    QMap<QString, QVariant> toJsonVariantMap() override;
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    QString m_title;
    unsigned long long m_durationInMilliseconds = 0;
    QString m_contentKind;
    QString m_projectorMacro;
    QString m_inputType;
    QString m_sourceIpAddress;
    int m_sourcePort = 0;
    QString m_networkInterface;
    QString m_videoPID;
    QString m_audioPID;
    QString m_textPID;
    int m_audioDelayInMilliseconds = 0;
    int m_error = 0;
};
