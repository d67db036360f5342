#include "CSoapListPaths.h"

#include "CSoapClassName.h"
#include "SoapSchemaElements.h"

#include <cstring>

namespace {

// Deeper than any record of the interface nests; a type that holds itself
// is followed no further.
constexpr int MostDepth = 12;

bool isListType(const char *type)
{
    for (const char *const *list = SoapSchemaElements::listTypes; *list; ++list) {
        if (std::strcmp(*list, type) == 0)
            return true;
    }
    return false;
}

// Adds the children of complex types of `node`, an element of type `owner`,
// and theirs.
void addChildren(CAnswerXmlListPaths &paths, int node, const char *owner, int depth)
{
    if (depth > MostDepth)
        return;
    for (const SoapSchemaElements::Element *element = SoapSchemaElements::complexElements; element->owner; ++element) {
        if (std::strcmp(element->owner, owner) != 0)
            continue;
        const int child = paths.add(node, element->name, isListType(element->type));
        addChildren(paths, child, element->type, depth + 1);
    }
}

} // namespace

CAnswerXmlListPaths CSoapListPaths::of(const char *responseClass)
{
    CAnswerXmlListPaths paths;
    addChildren(paths, CAnswerXmlListPaths::Root, responseClass, 0);
    return paths;
}

CAnswerXmlListPaths CSoapListPaths::of(const std::type_info &response)
{
    return of(CSoapClassName::of(response).c_str());
}
