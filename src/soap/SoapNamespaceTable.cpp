// The one definition of the gSOAP namespace table `namespaces` in a program.
//
// The gSOAP runtime library refers by name to this table and to functions of
// the generated serialisers (fault, header and element handling). Archive
// members are linked only when referenced, so the types library forces this
// object in (see CMakeLists.txt), and the reference below brings the
// serialisers along, also into programs that use no serialiser themselves.
#include "soapH.h"

#include "sms_USCORE1Soap12.nsmap"

extern void *const pendrelSoapRuntimeHooks;
void *const pendrelSoapRuntimeHooks = reinterpret_cast<void *>(&soap_putfault);
