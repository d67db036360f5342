#pragma once

#include <QtGlobal>

#include <cstddef>
#include <limits>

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
    // Namespace declarations: the reader looks through every one in scope
    // at each element, up to 4 096 (64 on each of 64 nested elements).
    std::size_t declarations = elements;
    // For a document the DOM writes back: what its writing may cost
    // (CXmlEscapeWork), checked once it is parsed.
    std::size_t escapeWork = std::numeric_limits<std::size_t>::max();
};
