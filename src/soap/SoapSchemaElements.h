#pragma once

// The complex types of the service's schema as soapcpp2 wrote it (ns1.xsd),
// listed at build time (SchemaElements.cmake), so that what is said of the
// answers' structure follows the interface: every element of a complex type
// whose own type is complex, the complex types every element of which
// repeats (the lists gSOAP reads item by item), and the elements each complex
// type requires. Types are named by their generated class
// ("ns1__ArrayOfString"; an operation's response
// "_ns1__GetKdmIdListResponse").
struct SoapSchemaElements
{
    struct Element
    {
        const char *owner; // the class of the complex type that holds it
        const char *name; // its local name
        const char *type; // the class of its own type
        bool repeated; // it may come more than once
    };

    // Ends with an entry of null names.
    static const Element complexElements[];
    // Ends with null.
    static const char *const listTypes[];

    struct Field
    {
        const char *owner; // the class of the complex type that holds it
        const char *name; // its local name
    };
    // The elements a complex type requires, in its order: those that come
    // exactly once (a plain field, or a record the server writes as
    // xsi:nil when it has none; not a list). Ends with an entry of null
    // names.
    static const Field requiredFields[];
};
