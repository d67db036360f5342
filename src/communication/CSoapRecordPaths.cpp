/*
 * Builds a tree of an answer's records by walking the schema table from the response class
 * downwards. The nodes lie in one vector and refer to their children by index, with the response
 * at index 0; child() then follows an answer one local name at a time.
 */
#include "CSoapRecordPaths.h"

#include "CSoapClassName.h"
#include "SoapSchemaElements.h"

#include <cstring>

namespace {

// Deeper than any record of the interface nests; a type that holds itself
// is followed no further.
constexpr int MostRecordDepth = 12;

} // namespace

CSoapRecordPaths CSoapRecordPaths::of(const char *responseClass)
{
    CSoapRecordPaths paths;
    // The element's local name follows the prefix: "_ns1__GetCplListResponse".
    const char *prefixEnd = std::strstr(responseClass, "__");
    paths.m_nodes.push_back(
        {prefixEnd ? prefixEnd + 2 : responseClass, CRecordFields::ofClass(responseClass), {}});
    paths.addChildren(Root, responseClass, 0);
    return paths;
}

CSoapRecordPaths CSoapRecordPaths::of(const std::type_info &response)
{
    return of(CSoapClassName::of(response).c_str());
}

void CSoapRecordPaths::addChildren(int node, const char *owner, int depth)
{
    // Ends the recursion for a type that contains itself; the response's own children come at
    // depth 0.
    if (depth > MostRecordDepth)
        return;
    for (const SoapSchemaElements::Element *element = SoapSchemaElements::complexElements; element->owner; ++element) {
        if (std::strcmp(element->owner, owner) != 0)
            continue;
        // An index stays valid when push_back() moves the nodes, which a reference to a node would
        // not.
        const int child = int(m_nodes.size());
        m_nodes.push_back({element->name, CRecordFields::ofClass(element->type), {}});
        m_nodes[std::size_t(node)].children.push_back(child);
        addChildren(child, element->type, depth + 1);
    }
}

int CSoapRecordPaths::child(int node, const char *localName) const
{
    // None in gives None out, so a descent can go on below an unknown element.
    if (node == None)
        return None;
    for (const int child : m_nodes[std::size_t(node)].children) {
        if (m_nodes[std::size_t(child)].name == localName)
            return child;
    }
    return None;
}
