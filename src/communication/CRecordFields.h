#pragma once

#include "CInterfaceVersion.h"
#include "stdsoap2.h"

#include <sstream>
#include <string>
#include <vector>

// The fields an element of a record type must hold, as the interface's
// binding writes a record: every child of a plain type and every child of a
// record type (written as xsi:nil when the record is absent); a list is
// optional and not among them. They are found once per type by writing a
// default record with the binding, so that they follow the interface.
class CRecordFields
{
public:
    // None: an answer that carries no record.
    CRecordFields() = default;

    template <typename Record>
    static CRecordFields of()
    {
        struct soap *soap = soap_new1(SOAP_C_UTFSTRING);
        std::ostringstream out;
        soap->os = &out;
        const Record record;
        record.soap_serialize(soap);
        if (soap_begin_send(soap) == SOAP_OK && record.soap_out(soap, "record", 0, nullptr) == SOAP_OK)
            soap_end_send(soap);
        soap->os = nullptr;
        soap_destroy(soap);
        soap_end(soap);
        soap_free(soap);
        return fromXml(out.str());
    }

    std::size_t size() const { return m_names.size(); }
    const std::string &name(std::size_t index) const { return m_names[index]; }
    // The index of the field of that local name; -1 when it is none.
    int indexOf(const char *localName) const;

    // Whether a server of the interface version sends the field: one that
    // came with a later version than the server's (or with any but the
    // first, when the server's is unknown) is not required of it.
    static bool sentBy(const std::string &name, const CInterfaceVersion &version);

private:
    // The local names of the children of the root element of the XML.
    static CRecordFields fromXml(const std::string &xml);

    std::vector<std::string> m_names;
};
