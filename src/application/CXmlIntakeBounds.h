#pragma once

#include <QtGlobal>

#include <cstddef>

// What a document of one kind may hold (CXmlIntake).
struct CXmlIntakeBounds
{
    qsizetype bytes;      // of its text as UTF-8
    std::size_t elements; // start tags
    // Start tags with attributes or namespace declarations: the DOM
    // builds an attribute map of some kilobytes for each.
    std::size_t attributedElements;
    // Comments, processing instructions and CDATA sections, and their
    // bytes: each costs the parse a node, and a long one tens of
    // nanoseconds a byte.
    std::size_t constructs = elements;
    std::size_t constructBytes = std::size_t(bytes);
};
