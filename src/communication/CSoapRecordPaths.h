#pragma once

#include "CRecordFields.h"

#include <string>
#include <typeinfo>
#include <vector>

// The records below the element of an operation's response, found from the
// service's schema (SoapSchemaElements): a tree of the local names of every
// element of a complex type (a record, a list, a list's item, and theirs),
// each with the fields its type requires (CRecordFields), so that every
// record of an answer, at whatever level, is held to what the interface
// requires of it.
class CSoapRecordPaths
{
public:
    // No element's.
    static constexpr int None = -1;
    // The response's element.
    static constexpr int Root = 0;

    // Of the response of the generated class ("_ns1__GetKdmListResponse").
    static CSoapRecordPaths of(const char *responseClass);
    // Of the response of the generated type.
    static CSoapRecordPaths of(const std::type_info &response);

    // The child of `node` of the local name; None when it is no element of a
    // complex type there.
    int child(int node, const char *localName) const;
    const std::string &name(int node) const { return m_nodes[std::size_t(node)].name; }
    const CRecordFields &fields(int node) const { return m_nodes[std::size_t(node)].fields; }
    std::size_t size() const { return m_nodes.size(); }

private:
    struct Node
    {
        std::string name;
        CRecordFields fields;
        std::vector<int> children;
    };
    // Adds the elements of complex types of `node`, of the class `owner`,
    // and theirs.
    void addChildren(int node, const char *owner, int depth);

    std::vector<Node> m_nodes;
};
