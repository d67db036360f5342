#pragma once

#include "CErrorInfo.h"
#include "IJsonizable.h"

#include <QMap>
#include <QMetaType>

// The dictionary of result-code definitions, one per code.
class CErrorMessageMap : public IJsonizable
{
public:
    // Stores the definition under its code, replacing one held there.
    void addErrorInfo(const CErrorInfo &info);
    // Stores a default definition (no short name, severity Error) with that
    // code and description, replacing one held there.
    void addErrorInfo(qint32 code, const QString &description);
    // Copies the definition of the code into info; false, with info left
    // unchanged, for an unknown code.
    bool getErrorInfo(qint32 code, CErrorInfo &info) const;
    void clear() { m_errorMessageMap.clear(); }

    // "errorMessageMap": the definitions in ascending order of code.
    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    QMap<qint32, CErrorInfo> m_errorMessageMap;
};

Q_DECLARE_METATYPE(CErrorMessageMap)
