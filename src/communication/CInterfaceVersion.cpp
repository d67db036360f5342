/*
 * Turns dotted version text into a vector of numbers and compares versions from the first part
 * down. An empty vector is the unknown version, so both comparisons test isKnown() before they
 * look at a part. The overload for two numbers gives the same answer as a comparison with
 * CInterfaceVersion(major, minor), without building that object.
 */
#include "CInterfaceVersion.h"

#include <QStringList>

#include <algorithm>

CInterfaceVersion::CInterfaceVersion(qint64 major, qint64 minor) : m_parts {major, minor} { }

CInterfaceVersion CInterfaceVersion::fromText(const QString &text)
{
    CInterfaceVersion version;
    if (text.isEmpty())
        return version;
    // split() keeps empty parts, so "1..2" becomes 1, 0, 2. A part too large for int also counts
    // 0.
    for (const QString &part : text.split(QLatin1Char('.')))
        version.m_parts.push_back(part.toInt());
    return version;
}

bool CInterfaceVersion::isAtLeast(const CInterfaceVersion &required) const
{
    if (!isKnown() || !required.isKnown())
        return false;
    const std::size_t count = std::max(m_parts.size(), required.m_parts.size());
    for (std::size_t i = 0; i < count; ++i) {
        const qint64 own = i < m_parts.size() ? m_parts[i] : 0;
        const qint64 needed = i < required.m_parts.size() ? required.m_parts[i] : 0;
        // The first difference decides: 1.10 against 1.9 ends here with 10 > 9, while 1.2 against
        // 1.2.0 finds none and counts as equal.
        if (own != needed)
            return own > needed;
    }
    return true;
}

bool CInterfaceVersion::isAtLeast(qint64 major, qint64 minor) const
{
    if (!isKnown())
        return false;
    if (m_parts[0] != major)
        return m_parts[0] > major;
    const qint64 ownMinor = m_parts.size() > 1 ? m_parts[1] : 0;
    if (ownMinor != minor)
        return ownMinor > minor;
    // Further parts are compared with the 0 that `required` is missing.
    for (std::size_t i = 2; i < m_parts.size(); ++i) {
        if (m_parts[i] != 0)
            return m_parts[i] > 0;
    }
    return true;
}

QString CInterfaceVersion::toString() const
{
    QString text;
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        if (i)
            text += QLatin1Char('.');
        text += QString::number(m_parts[i]);
    }
    return text;
}
