/*
 * Builds XML documents as strings that sit at a bound of bytes or nodes, or one construct past it.
 * documents() works out how many nodes fit beside the root and how many bytes each may take, then
 * wraps runs from constructs() and repeated() in the root element. The whole list is held in
 * memory at once, so its size grows with the byte bound.
 */
#include "BenchCostlyShapes.h"

namespace {

std::string within(const std::string &root, const std::string &content)
{
    return "<" + root + ">" + content + "</" + root + ">";
}

// `count` copies of the construct, each `open` + filler + `close`, the
// filler making each about `each` bytes.
std::string constructs(const std::string &open, const std::string &close, std::size_t count, std::size_t each)
{
    const std::size_t fixed = open.size() + close.size();
    // At least one filler character: `each` of 0 gives the shortest form, <!--c-->, and 100 gives
    // a comment of 7 fixed bytes and 93 of filler.
    const std::string piece = open + std::string(each > fixed ? each - fixed : 1, 'c') + close;
    std::string content;
    content.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        content += piece;
    return content;
}

std::string thousands(std::size_t n)
{
    std::string digits = std::to_string(n);
    // Goes from the right, so an insertion does not shift the places still to come: 1234567
    // becomes 1234 567, then 1 234 567.
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(std::size_t(at), " ");
    return digits;
}

} // namespace

namespace BenchCostlyShapes {

std::vector<Shape> documents(const std::string &root, std::size_t bytes, std::size_t nodes)
{
    std::vector<Shape> shapes;
    // The root's two tags take twice its name and 5 bytes more; 16 leaves some to spare. The sizes
    // are unsigned, so `bytes` must be larger than what is taken off, and `nodes` at least 2 for
    // the division below.
    const std::size_t room = bytes - 2 * root.size() - 16;
    // The root element is one node.
    const std::size_t count = nodes - 1;
    const std::size_t filling = room / count;
    const struct
    {
        const char *name;
        const char *open;
        const char *close;
    } kinds[] = {
        {"comments", "<!--", "-->"},
        {"processing instructions", "<?p ", "?>"},
        {"CDATA sections", "<![CDATA[", "]]>"},
    };
    // With 1001 nodes, count is 1000: the first two documents reach the bound together with the
    // root, the third has 1002 nodes.
    for (const auto &kind : kinds) {
        shapes.push_back({thousands(count) + " " + kind.name, within(root, constructs(kind.open, kind.close, count, 0))});
        shapes.push_back({thousands(count) + " " + kind.name + " of " + std::to_string(filling) + " B",
                          within(root, constructs(kind.open, kind.close, count, filling))});
        shapes.push_back({thousands(count + 1) + " " + kind.name + " (beyond)",
                          within(root, constructs(kind.open, kind.close, count + 1, 0))});
    }
    shapes.push_back({"one comment of the whole size", within(root, constructs("<!--", "-->", 1, room))});
    shapes.push_back({"one comment of the whole size before the root",
                      constructs("<!--", "-->", 1, room) + within(root, std::string())});
    shapes.push_back({"one processing instruction of the whole size", within(root, constructs("<?p ", "?>", 1, room))});
    shapes.push_back({"one CDATA section of the whole size", within(root, constructs("<![CDATA[", "]]>", 1, room))});
    shapes.push_back({"one CDATA section of white space of the whole size",
                      within(root, "<![CDATA[" + std::string(room - 12, ' ') + "]]>")});
    // Each element and its declaration: two nodes.
    shapes.push_back({thousands(count / 2) + " elements declaring a namespace",
                      within(root, repeated("<a xmlns:p=\"urn:p\"/>", (count / 2) * 20))});
    std::string prefixes;
    // The numbers make the elements longer as they grow, so the loop watches the bytes as well as
    // the count.
    for (std::size_t i = 0; i < count / 2 && prefixes.size() < room; ++i)
        prefixes += "<a xmlns:p" + std::to_string(i) + "=\"urn:p\"/>";
    shapes.push_back({thousands(count / 2) + " elements declaring a prefix of their own", within(root, prefixes)});
    // The piece is 20 bytes long, so this gives exactly count / 2 + 1 copies.
    shapes.push_back({thousands(count / 2 + 1) + " elements declaring a namespace (beyond)",
                      within(root, repeated("<a xmlns:p=\"urn:p\"/>", (count / 2 + 1) * 20))});
    return shapes;
}

// Whole copies only, never more than `bytes`: a piece of 20 bytes and a bound of 50 give 40. An
// empty piece would loop without end.
std::string repeated(const std::string &piece, std::size_t bytes)
{
    std::string content;
    content.reserve(bytes + piece.size());
    while (content.size() + piece.size() <= bytes)
        content += piece;
    return content;
}

} // namespace BenchCostlyShapes
