#include "CSoapListPaths.h"

#include "SoapSchemaElements.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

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
    int status = -1;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(response.name(), nullptr, nullptr, &status), &std::free);
    return of(status == 0 && demangled ? demangled.get() : response.name());
}
