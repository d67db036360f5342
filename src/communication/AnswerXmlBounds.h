#pragma once

#include <cstddef>
#include <limits>

// Bounds on the shape of an answer, far above what any real answer has.
// They keep a hostile answer from costing the reading seconds: gSOAP's
// parse of one element's attributes, and the full XML reader's, grow with
// the square of their number; gSOAP looks up each attribute among every
// attribute name it has met in the answer; every element costs gSOAP a
// comparison with each field of the record it stands in; every open
// element costs the readers memory.
namespace AnswerXmlBounds {

// The most attributes one element may carry, and the deepest elements may
// nest. No element of the server's interface carries more than a handful
// of attributes (the envelope's namespace declarations are the most, five),
// and no answer nests more than about ten elements deep.
constexpr std::size_t MaxAttributes = 64;
constexpr std::size_t MaxDepth = 64;

// The most attribute names (as written, namespace declarations included)
// one answer may use: real answers use fewer than ten.
constexpr std::size_t MaxAttributeNames = 128;
// An answer may carry this many attributes, and one more for each of its
// elements: real answers carry the envelope's few (a list of 40 000
// compositions carries eight over its 1.8 million elements).
constexpr std::size_t FreeAttributes = 4096;

// The most elements an answer of one record (no list) may hold: such a
// record has some fifty fields, its documents are carried as text. The
// bound is above the items a list may hold (CWebServiceProxy::
// MAX_LIST_ITEMS), so that a list the console does not know, which a later
// server may add to such an answer, is still passed over.
constexpr std::size_t MaxRecordElements = 131072;
// No bound on the elements of an answer (a list's).
constexpr std::size_t AnyElements = std::numeric_limits<std::size_t>::max();

// Which bound an answer went beyond.
enum class Exceeded { None, Attributes, Depth, AttributeNames, AnswerAttributes, Elements };

} // namespace AnswerXmlBounds
