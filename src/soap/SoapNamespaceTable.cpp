// The one definition of the gSOAP namespace table `namespaces` in a program.
// The gSOAP runtime refers to it by name; the types library forces this
// object into every program that links it (see CMakeLists.txt).
#include "sms_USCORE1Soap12.nsmap"
