// The console's serialisers of the enumerations a later server may extend
// (SoapLenientEnumerations.h): the generated strict converters do the work;
// a value they refuse as unknown is read as the member Unrecognised instead
// of failing the whole answer, and that member is never written.

#include "SoapSimpleElement.h"

namespace {

// Runs the strict converter first, so each value it knows keeps the result the generated code
// gives, and only a refusal with SOAP_TYPE is replaced. The converter and the substitute are
// template arguments, fixed at compile time for each enumeration.
template <typename Enum, int (*strictFromText)(struct soap *, const char *, Enum *), Enum unrecognised>
int fromText(struct soap *soap, const char *text, Enum *value)
{
    // A null text has nothing to convert: the context's error is handed back as it stands, and
    // *value is left alone.
    if (!text)
        return soap->error;
    // An empty text stays an error: no server names a value so.
    const int error = strictFromText(soap, text, value);
    // Success leaves here too, since SOAP_OK is not SOAP_TYPE, with *value set by the converter.
    // Errors of other kinds must pass through unchanged, or a real failure would look like an
    // unknown value.
    if (error != SOAP_TYPE)
        return error;
    *value = unrecognised;
    // The context is cleared along with the return value. A SOAP_TYPE left in soap->error would be
    // picked up by later code that returns the context's error.
    return soap->error = SOAP_OK;
}

// The counterpart for writing: it hands known members to the strict converter and gives no text
// for the unrecognised one, which SoapSimpleElement::write turns into a failure.
template <typename Enum, const char *(*strictToText)(struct soap *, Enum), Enum unrecognised>
const char *toText(struct soap *soap, Enum value)
{
    if (value != unrecognised)
        return strictToText(soap, value);
    // Set before the null is returned, because write passes on an error it finds in the context.
    // The text is made before write starts the element, so no half-written tag goes out.
    soap->error = SOAP_TYPE;
    return nullptr;
}

} // namespace

// The five serialisers of ns1__X_ over the strict ones of ns1__X.
#define PENDREL_LENIENT_ENUMERATION(X)                                                                             \
    SOAP_FMAC3S int SOAP_FMAC4S soap_s2ns1__##X##_(struct soap *soap, const char *s, enum ns1__##X *a)              \
    {                                                                                                              \
        return fromText<ns1__##X, &soap_s2ns1__##X, ns1__##X##__Unrecognised>(soap, s, a);                          \
    }                                                                                                              \
    SOAP_FMAC3S const char *SOAP_FMAC4S soap_ns1__##X##_2s(struct soap *soap, enum ns1__##X n)                     \
    {                                                                                                              \
        return toText<ns1__##X, &soap_ns1__##X##2s, ns1__##X##__Unrecognised>(soap, n);                            \
    }                                                                                                              \
    SOAP_FMAC1 void SOAP_FMAC2 soap_default_ns1__##X##_(struct soap *soap, enum ns1__##X *a)                        \
    {                                                                                                              \
        soap_default_ns1__##X(soap, a);                                                                            \
    }                                                                                                              \
    SOAP_FMAC1 int SOAP_FMAC2 soap_out_ns1__##X##_(struct soap *soap, const char *tag, int id,                      \
                                                  const enum ns1__##X *a, const char *type)                        \
    {                                                                                                              \
        return SoapSimpleElement::write(soap, tag, id, a, type, SOAP_TYPE_ns1__##X##_, soap_ns1__##X##_2s(soap, *a)); \
    }                                                                                                              \
    SOAP_FMAC1 enum ns1__##X *SOAP_FMAC2 soap_in_ns1__##X##_(struct soap *soap, const char *tag, enum ns1__##X *a, \
                                                            const char *type)                                      \
    {                                                                                                              \
        return SoapSimpleElement::read<ns1__##X, &soap_s2ns1__##X##_>(soap, tag, a, type, SOAP_TYPE_ns1__##X##_);    \
    }

// Each line defines the five functions gSOAP calls for the type with the trailing underscore, here
// ns1__ContentState_. An enumeration added here needs a member Unrecognised and its own SOAP_TYPE_
// code.
PENDREL_LENIENT_ENUMERATION(ContentState)
PENDREL_LENIENT_ENUMERATION(IntegrityState)
PENDREL_LENIENT_ENUMERATION(MainPictureEncodingType)
