#pragma once

#include "BenchCostlyShapes.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The worst shapes the intake's bounds let through of what BenchCostlyShapes
// leaves out: character and entity references, white space between
// elements, long names, the most attributes on as many elements as the
// bounds allow, nesting to the depth bound again and again, many namespace
// prefixes in scope and elements or attributes that use the one declared
// first, each within the root element `root`, for a document of at most
// `bytes` bytes, `elements` elements and `attributed` elements with
// attributes.
namespace BenchDocumentShapes {

using Shape = BenchCostlyShapes::Shape;
// Whether the shape of this name is wanted: only those are made.
using Wanted = std::function<bool(const std::string &name)>;

std::vector<Shape> documents(const std::string &root, std::size_t bytes, std::size_t elements,
    std::size_t attributed, const Wanted &wanted);

// The content of a status record (or any element) of these shapes up to
// about `bytes`: what an answer may carry of them.
std::vector<Shape> answerContents(std::size_t bytes, const Wanted &wanted);

// The document (ASCII) in every encoding a file may be in: UTF-8 with its
// byte-order mark, UTF-16 little- and big-endian with theirs, ISO-8859-1
// named by its declaration.
std::vector<Shape> encodings(const std::string &name, const std::string &document);

} // namespace BenchDocumentShapes
