#pragma once

#include "IJsonizable.h"

#include <QMetaType>
#include <QStringList>

// Projector macro names in the server's order; a name may occur twice.
class CProjectorMacroInformation : public IJsonizable
{
public:
    void addProjectorMacro(const QString &macro) { m_macroList.append(macro); }
    QStringList getProjectorMacros() const { return m_macroList; }

    QMap<QString, QVariant> toJsonVariantMap() override { return {{"macroList", m_macroList}}; }
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    QStringList m_macroList;
};

Q_DECLARE_METATYPE(CProjectorMacroInformation)
