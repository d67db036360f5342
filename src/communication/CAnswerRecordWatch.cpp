/*
 * Marks the parts of an expected record as the elements of an answer begin, matching by local name
 * and nesting level. begin() sets what to look for, and missingFields() holds the marks against
 * what the version requires.
 */
#include "CAnswerRecordWatch.h"

#include <cstring>

namespace {
const char *localPart(const char *tag)
{
    const char *colon = std::strchr(tag, ':');
    return colon ? colon + 1 : tag;
}
} // namespace

void CAnswerRecordWatch::begin(const char *element, const CRecordFields *fields)
{
    // Both pointers are kept, not copied: what they point to must outlive the watching.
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
        // Decided anew at each level 3 element, so that the fields of a following sibling do not
        // count as the record's.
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
    return m_fields ? m_fields->lacking(m_fieldSeen, version) : QString();
}
