#pragma once

#include "CInterfaceVersion.h"

#include <QString>

#include <string>
#include <typeinfo>
#include <vector>

// The fields an element of a record type must hold, as the interface's
// schema has them (SoapSchemaElements::requiredFields): every child of a
// plain type and every child of a record type (written as xsi:nil when the
// record is absent); a list is optional and not among them.
class CRecordFields
{
public:
    // None: an answer that carries no record.
    CRecordFields() = default;

    // Of the complex type of the generated class ("ns1__CplInformation");
    // none for a class the schema does not have.
    static CRecordFields ofClass(const char *generatedClass);
    template <typename Record>
    static CRecordFields of()
    {
        return ofType(typeid(Record));
    }
    static CRecordFields ofType(const std::type_info &record);

    std::size_t size() const { return m_names.size(); }
    const std::string &name(std::size_t index) const { return m_names[index]; }
    // The index of the field of that local name; -1 when it is none.
    int indexOf(const char *localName) const;
    // The same, looked for from `expected` on first: the fields of a record
    // mostly come in the schema's order, each the one after the last.
    int indexOf(const char *localName, std::size_t expected) const;

    // Whether a server of the interface version sends the field: one that
    // came with a later version than the server's (or with any but the
    // first, when the server's is unknown) is not required of it.
    static bool sentBy(const std::string &name, const CInterfaceVersion &version);
    // Why a record that held the fields marked in `seen` (by index) is not
    // whole ("it lacks LocalTime, MainState and 3 more fields"); empty when
    // it held every field a server of the version sends.
    QString lacking(const std::vector<bool> &seen, const CInterfaceVersion &version) const;

private:
    std::vector<std::string> m_names;
    // No name is there twice: any field found is the first of its name.
    bool m_distinct = true;
};
