#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The worst shapes the intake's bounds let through of what costs a document
// parse a node (comments, processing instructions, CDATA sections,
// namespace declarations), and the same beyond them: documents within a
// root element, for an answer to carry, a file to hold or an answer's
// record to hold.
namespace BenchCostlyShapes {

struct Shape
{
    std::string name;
    std::string document;
};

// Within the root element `root`, for a document of at most `bytes` bytes
// and `nodes` nodes: as many of each construct as the node bound lets
// through, the smallest and padded to fill the bytes; one more than that;
// one comment (within the root, and before it), one processing instruction
// and one CDATA section (of text, of white space) of the whole size;
// elements each declaring a namespace.
std::vector<Shape> documents(const std::string &root, std::size_t bytes, std::size_t nodes);

// Copies of `piece` up to about `bytes`.
std::string repeated(const std::string &piece, std::size_t bytes);

} // namespace BenchCostlyShapes
