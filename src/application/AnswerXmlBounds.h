#pragma once

#include <cstddef>

// Bounds on the shape of an answer, far above what any real answer has.
// They keep a hostile answer from costing the reading seconds: gSOAP's
// parse of one element's attributes, and the full XML reader's, grow with
// the square of their number; gSOAP looks up each attribute among every
// attribute name it has met in the answer, and compares each element it
// does not know with every field of the record it stands in; every open
// element costs the readers memory.
namespace AnswerXmlBounds {

// The most attributes one element may carry, and the deepest elements may
// nest. No element of the server's interface carries more than a handful
// of attributes (the envelope's namespace declarations are the most, five),
// and no answer nests more than about ten elements deep.
constexpr std::size_t MaxAttributes = 64;
constexpr std::size_t MaxDepth = 64;

// The longest start tag, from its "<" to its ">": the longest of the
// interface's is the envelope's, some hundreds of bytes. The check and gSOAP
// hold a tag whole while they read it, its names and values byte by byte: a
// tag of tens of megabytes costs them a second or more on a busy machine.
constexpr std::size_t MaxTagBytes = std::size_t(1) << 20;

// The most attribute names (as written, namespace declarations aside) one
// answer may use: real answers use fewer than ten (xsi:type, xsi:nil).
// gSOAP holds every one until the answer's end and passes over all of them
// at each element; the adapter has it forget namespace declarations once
// it has taken them in (CSoapDeclarationNames), so that a prefix declared
// anew on every item costs nothing.
constexpr std::size_t MaxAttributeNames = 128;
// What gSOAP's handling of attributes may cost an answer: at each element
// it passes over every attribute name it holds, and it looks each attribute
// up among them (CAnswerXmlTally counts these look-ups). An answer may
// make this many, and this many more for each of its elements: a real
// answer makes fewer than twenty per element, whatever its style (xsi:type
// and a namespace declaration on every element cost about six), while an
// answer of many attribute names on every element costs thousands.
constexpr std::size_t FreeAttributeLookups = std::size_t(1) << 20;
constexpr std::size_t AttributeLookupsPerElement = 64;

// An answer may hold this many elements the console does not know (that
// gSOAP passes over), and one more for each element it reads: each costs
// gSOAP a comparison with every field of the record it stands in. A server
// of a later interface adds a few fields to a record, never more than the
// record has.
constexpr std::size_t FreeUnknownElements = 4096;

// The most bytes of markup that carries nothing the SOAP reader reads, in
// one answer: comments, processing instructions and CDATA sections of
// white space. gSOAP passes over each of their bytes, and a document
// parse copies them; a server writes none of them, or a few short ones.
constexpr std::size_t MaxIdleMarkup = std::size_t(16) << 20;

// White space between elements costs gSOAP about twice what the same bytes
// of elements do (60 MB of it in a status answer, over a second). An
// answer may hold this much, and this much more for each of its elements:
// a server that indents its answers writes a line break and two or four
// spaces a level, a few tens of bytes an element at most.
constexpr std::size_t FreeWhiteSpace = std::size_t(1) << 20;
constexpr std::size_t WhiteSpacePerElement = 256;

// The most references (character or entity) in the attribute values of one
// answer. gSOAP decodes each reference of the attributes of an element it
// reads with a number parse and copies, several times what the same bytes
// cost it as text (an attribute value of 60 MB of them, about a second). The
// server writes namespaces and type names in attributes, nothing that needs
// a reference: a few at most.
constexpr std::size_t MaxAttributeReferences = std::size_t(256) << 10;

// Which bound an answer went beyond.
enum class Exceeded { None, Attributes, Depth, AttributeNames, AttributeLookups, IdleMarkup, WhiteSpace,
    AttributeReferences, TagBytes };

} // namespace AnswerXmlBounds
