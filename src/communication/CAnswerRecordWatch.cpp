#include "CAnswerRecordWatch.h"

#include <QStringList>

#include <cstring>

namespace {
// The most missing fields a reason names.
constexpr int NamedFields = 3;

const char *localPart(const char *tag)
{
    const char *colon = std::strchr(tag, ':');
    return colon ? colon + 1 : tag;
}
} // namespace

void CAnswerRecordWatch::begin(const char *element, const CRecordFields *fields)
{
    m_element = element;
    m_fields = fields;
    reset();
}

void CAnswerRecordWatch::reset()
{
    m_fieldSeen.assign(m_fields ? m_fields->size() : 0, false);
    m_seen = false;
    m_within = false;
    m_hasField = false;
}

void CAnswerRecordWatch::elementBegins(int level, const char *tag)
{
    // Level 3 is an element of the response, 4 one within it.
    if (!m_element || !tag)
        return;
    if (level == 3) {
        m_within = std::strcmp(localPart(tag), m_element) == 0;
        m_seen = m_seen || m_within;
    } else if (level == 4 && m_within) {
        m_hasField = true;
        const int index = m_fields ? m_fields->indexOf(localPart(tag)) : -1;
        if (index >= 0)
            m_fieldSeen[std::size_t(index)] = true;
    }
}

QString CAnswerRecordWatch::missingFields(const CInterfaceVersion &version) const
{
    if (!m_fields)
        return QString();
    QStringList missing;
    int more = 0;
    for (std::size_t i = 0; i < m_fields->size(); ++i) {
        if (m_fieldSeen[i] || !CRecordFields::sentBy(m_fields->name(i), version))
            continue;
        if (missing.size() < NamedFields)
            missing.append(QString::fromStdString(m_fields->name(i)));
        else
            ++more;
    }
    if (missing.isEmpty())
        return QString();
    const QString named = missing.join(QStringLiteral(", "));
    if (more == 0)
        return QStringLiteral("it lacks %1").arg(named);
    return QStringLiteral("it lacks %1 and %2 more fields").arg(named).arg(more);
}
