#pragma once

#include "soapH.h"

// Reading and writing one element of simple content, as soapcpp2 generates
// them for its own simple types, for the serialisers the console supplies
// (extern typedef in the interface headers). fromText converts the element's
// text (white space around it removed); typeId is the type's SOAP_TYPE_ code.
namespace SoapSimpleElement {

template <typename T, int (*fromText)(struct soap *, const char *, T *)>
T *read(struct soap *soap, const char *tag, T *a, const char *type, int typeId)
{
    if (soap_element_begin_in(soap, tag, 0, type))
        return nullptr;
    a = static_cast<T *>(soap_id_enter(soap, soap->id, a, typeId, sizeof(T), nullptr, nullptr, nullptr, nullptr));
    if (!a)
        return nullptr;
    if (*soap->href != '#') {
        const int error = fromText(soap, soap_value(soap), a);
        if ((soap->body && soap_element_end_in(soap, tag)) || error)
            return nullptr;
    } else {
        a = static_cast<T *>(
            soap_id_forward(soap, soap->href, a, 0, typeId, typeId, sizeof(T), 0, nullptr, nullptr));
        if (soap->body && soap_element_end_in(soap, tag))
            return nullptr;
    }
    return a;
}

// Writes the element with the text; a null text (the value has none) fails
// with the context's error, and nothing of the element is sent.
inline int write(struct soap *soap, const char *tag, int id, const void *a, const char *type, int typeId,
                 const char *text)
{
    if (!text)
        return soap->error ? soap->error : (soap->error = SOAP_TYPE);
    if (soap_element_begin_out(soap, tag, soap_embedded_id(soap, id, a, typeId), type) || soap_send(soap, text))
        return soap->error;
    return soap_element_end_out(soap, tag);
}

} // namespace SoapSimpleElement
