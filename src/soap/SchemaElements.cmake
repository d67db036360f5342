# Writes OUT, the table of the complex types of the service's schema (XSD, as
# soapcpp2 wrote it: one element a line, each with a comment naming its
# class and member): every element of a complex type whose own type is
# complex, the complex types every element of which repeats (the lists
# gSOAP reads item by item), and the elements each complex type requires
# (those that come exactly once).
#
#   cmake -DXSD=<ns1.xsd> -DOUT=<SoapSchemaElements.cpp> -P SchemaElements.cmake

cmake_minimum_required(VERSION 3.16)

file(STRINGS ${XSD} lines)

# The class of each complex type.
set(complex_types)
foreach(line IN LISTS lines)
    if(line MATCHES "<complexType name=\"([A-Za-z0-9_]+)\"><!-- ([A-Za-z0-9_]+) -->")
        list(APPEND complex_types ${CMAKE_MATCH_1})
        set(class_of_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    endif()
endforeach()

set(elements)
set(lists)
set(required)
set(owner)
foreach(line IN LISTS lines)
    if(line MATCHES "<complexType name=\"[A-Za-z0-9_]+\"><!-- ([A-Za-z0-9_]+) -->")
        set(owner ${CMAKE_MATCH_1})
        set(count 0)
        set(repeating 0)
    elseif(owner AND line MATCHES "</complexType>")
        if(count GREATER 0 AND count EQUAL repeating)
            string(APPEND lists "    \"${owner}\",\n")
        endif()
        set(owner)
    elseif(owner AND line MATCHES "<element name=\"([A-Za-z0-9_.-]+)\" type=\"([A-Za-z0-9_]+):([A-Za-z0-9_]+)\"")
        set(name ${CMAKE_MATCH_1})
        set(prefix ${CMAKE_MATCH_2})
        set(type ${CMAKE_MATCH_3})
        math(EXPR count "${count} + 1")
        set(repeated false)
        if(line MATCHES "minOccurs=\"1\" maxOccurs=\"1\"")
            string(APPEND required "    {\"${owner}\", \"${name}\"},\n")
        endif()
        if(line MATCHES "maxOccurs=\"unbounded\"")
            set(repeated true)
            math(EXPR repeating "${repeating} + 1")
        endif()
        if(prefix STREQUAL "ns1" AND type IN_LIST complex_types)
            string(APPEND elements "    {\"${owner}\", \"${name}\", \"${class_of_${type}}\", ${repeated}},\n")
        endif()
    endif()
endforeach()

set(text "// Generated at build time from the service's schema by SchemaElements.cmake: do not edit.

#include \"SoapSchemaElements.h\"

const SoapSchemaElements::Element SoapSchemaElements::complexElements[] = {
${elements}    {nullptr, nullptr, nullptr, false},
};

const char *const SoapSchemaElements::listTypes[] = {
${lists}    nullptr,
};

const SoapSchemaElements::Field SoapSchemaElements::requiredFields[] = {
${required}    {nullptr, nullptr},
};
")
file(WRITE ${OUT} "${text}")
