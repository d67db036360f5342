/*
 * Holds the lens's identifier and description as two independent texts and writes them, empty or
 * not, as a variant map.
 */
#pragma once

#include "IJsonizable.h"

#include <QMetaType>
#include <QString>

// The identifier and description of the projector's lens.
class CProjectorLensInformation : public IJsonizable
{
public:
    QString getIdentifier() const { return m_identifier; }
    void setIdentifier(const QString &identifier) { m_identifier = identifier; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }

    QMap<QString, QVariant> toJsonVariantMap() override
    {
        return {{"identifier", m_identifier}, {"description", m_description}};
    }
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    QString m_identifier;
    QString m_description;
};

// Lets the record be carried in a QVariant, for which it must stay default-constructible and
// copyable.
Q_DECLARE_METATYPE(CProjectorLensInformation)
