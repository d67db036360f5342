#include "CSoapDeclarationNames.h"

#include "stdsoap2.h"

#include <cstring>

namespace {

// Declarations held at most: the envelope's, and an item's or two.
constexpr int KeptDeclarations = 16;

bool isDeclaration(const char *name)
{
    return std::strncmp(name, "xmlns", 5) == 0 && (name[5] == '\0' || name[5] == ':');
}

} // namespace

void CSoapDeclarationNames::forget(struct soap *soap)
{
    int declarations = 0;
    for (const struct soap_attribute *attribute = soap->attributes; attribute; attribute = attribute->next)
        declarations += isDeclaration(attribute->name) ? 1 : 0;
    if (declarations <= KeptDeclarations)
        return;
    // Freed as gSOAP frees its attributes at the answer's end.
    struct soap_attribute **link = &soap->attributes;
    while (struct soap_attribute *attribute = *link) {
        if (!isDeclaration(attribute->name)) {
            link = &attribute->next;
            continue;
        }
        *link = attribute->next;
        if (attribute->value)
            SOAP_FREE(soap, attribute->value);
        SOAP_FREE(soap, attribute);
    }
}
