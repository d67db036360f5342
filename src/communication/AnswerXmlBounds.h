#pragma once

#include <cstddef>

// The most attributes one element of an answer may carry, and the deepest its
// elements may nest. No element of the server's interface carries more than
// a handful of attributes (the envelope's namespace declarations are the
// most, five), and no answer nests more than about ten elements deep; both
// bounds are far above that. They keep a hostile answer from costing the
// reading seconds: gSOAP's parse of one element's attributes, and the full
// XML reader's, grow with the square of their number, and every open element
// costs the readers memory.
namespace AnswerXmlBounds {

constexpr std::size_t MaxAttributes = 64;
constexpr std::size_t MaxDepth = 64;

// Which bound an answer went beyond.
enum class Exceeded { None, Attributes, Depth };

} // namespace AnswerXmlBounds
