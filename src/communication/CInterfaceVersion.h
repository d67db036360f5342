#pragma once

#include <QString>

#include <vector>

// The interface version a server reports, as numbers (major, minor and any
// further parts), read once and compared numerically: "1.10" is above "1.9".
// A server that does not tell its version has an unknown one, which is below
// every version (it gets the older message forms).
class CInterfaceVersion
{
public:
    // Unknown.
    CInterfaceVersion() = default;
    CInterfaceVersion(qint64 major, qint64 minor);
    // "1.2", "1.10", "1.1.7": the parts between the dots; a part that is not
    // a number counts 0. Empty text: unknown.
    static CInterfaceVersion fromText(const QString &text);

    bool isKnown() const { return !m_parts.empty(); }
    // False when either version is unknown; else whether this one is equal to
    // or above `required`, part by part, a missing part counting 0.
    bool isAtLeast(const CInterfaceVersion &required) const;
    bool isAtLeast(qint64 major, qint64 minor) const;
    // "1.2"; empty when unknown.
    QString toString() const;

private:
    std::vector<qint64> m_parts;
};
