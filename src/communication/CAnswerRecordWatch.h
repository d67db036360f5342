#pragma once

#include "CRecordFields.h"

#include <QString>

#include <vector>

class CInterfaceVersion;

// Follows, as gSOAP begins the elements of an answer, the record the answer
// must carry (TAnswerRecord.h): whether its element came, and which of the
// fields the interface requires of it (CRecordFields) it held. gSOAP gives
// a missing field its default: a record that lacks one would show defaults
// as the server's state.
class CAnswerRecordWatch
{
public:
    // A new request: its answer must carry the record of the element's
    // local name with these fields (null: no record).
    void begin(const char *element, const CRecordFields *fields);
    // What was met of an answer is forgotten (the request goes again).
    void reset();
    // gSOAP begins an element at the level (2: within the SOAP Body).
    void elementBegins(int level, const char *tag);

    bool expectsRecord() const { return m_element != nullptr; }
    bool seen() const { return m_seen; }
    // An element was met within the record's.
    bool hasField() const { return m_hasField; }
    // Why the record met is not whole ("it lacks LocalTime, MainState and
    // 3 more fields"); empty when it held every field a server of the
    // version sends.
    QString missingFields(const CInterfaceVersion &version) const;

private:
    const char *m_element = nullptr;
    const CRecordFields *m_fields = nullptr;
    std::vector<bool> m_fieldSeen;
    bool m_seen = false;
    bool m_within = false;
    bool m_hasField = false;
};
