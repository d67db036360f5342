/*
 * Holds one log entry as plain values: time stamp, severity, category, message, parameters and
 * error code. The setters store without checking, and the variant map carries every field.
 */
#pragma once

#include "Enumerations.h"
#include "IJsonizable.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// One user log entry.
class CUserLogInfo : public IJsonizable
{
public:
    quint64 getTimeStamp() const { return m_timeStamp; }
    void setTimeStamp(quint64 timeStamp) { m_timeStamp = timeStamp; }
    UserLogSeverityLevel getUserLogSeverityLevel() const { return m_userLogSeverityLevel; }
    void setUserLogSeverityLevel(UserLogSeverityLevel level) { m_userLogSeverityLevel = level; }
    QString getCategory() const { return m_category; }
    void setCategory(const QString &category) { m_category = category; }
    QString getMessage() const { return m_message; }
    void setMessage(const QString &message) { m_message = message; }
    // The parameters are kept apart from the message; this class does not insert them into the
    // text.
    QStringList getParamList() const { return m_paramList; }
    void setParamList(const QStringList &params) { m_paramList = params; }
    quint32 getErrorCode() const { return m_errorCode; }
    void setErrorCode(quint32 code) { m_errorCode = code; }

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    quint64 m_timeStamp = 0;
    // None is 0, the lowest severity number, and stays until a severity is set.
    UserLogSeverityLevel m_userLogSeverityLevel = UserLogSeverityLevel::None;
    QString m_category;
    QString m_message;
    QStringList m_paramList;
    // 0 until a code is set, so an entry without one is written with errorCode 0.
    quint32 m_errorCode = 0;
};
