/*
 * Keeps status messages in a record list keyed by their numerical code, and hands them out as a
 * list or as a variant map with a single list key.
 */
#pragma once

#include "CErrorMessageInfo.h"
#include "IJsonizable.h"
#include "TRecordList.h"

#include <QList>
#include <QMetaType>

// The server's current status messages, in the order added.
class CErrorMessageInformation : public IJsonizable
{
public:
    void addErrorMessageInfo(const CErrorMessageInfo &message) { m_messages.add(message); }
    QList<CErrorMessageInfo> getErrorMessageList() const { return m_messages.records(); }

    QMap<QString, QVariant> toJsonVariantMap() override { return m_messages.toVariantMap("errorMessageList"); }
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    TRecordList<CErrorMessageInfo, &CErrorMessageInfo::getErrorNumericalValue> m_messages;
};

// Lets a QVariant carry the class, which must therefore stay default-constructible and copyable.
Q_DECLARE_METATYPE(CErrorMessageInformation)
