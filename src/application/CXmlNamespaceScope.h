#pragma once

#include <QByteArray>

#include <cstddef>

// What the namespace declarations of a document cost Qt's XML reader: at
// each element it looks through every declaration in scope (those of the
// element and of all that enclose it), up to 4 096 of them (64 on each of
// 64 nested elements): 200 000 elements below 4 000 declarations cost it
// about a second more than the same elements below none. The work counted
// is, for each element, the declarations in scope there.
class CXmlNamespaceScope
{
public:
    CXmlNamespaceScope() = delete;

    // The work of a UTF-8 document that passed the intake's check
    // (well-formed, no document type); a linear pass over its bytes.
    static std::size_t work(const QByteArray &utf8);
    // The most work a document of `elements` elements may cost: a few
    // declarations in scope at each (the envelope's, an item's own) cost
    // little.
    static std::size_t allowed(std::size_t elements) { return FreeWork + WorkPerElement * elements; }

private:
    static constexpr std::size_t FreeWork = std::size_t(1) << 20;
    static constexpr std::size_t WorkPerElement = 64;
};
