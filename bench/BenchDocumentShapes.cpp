/*
 * Builds XML documents that give a parser much work for their size: references, long names, many
 * attributes, deep nesting and many prefixes in scope. documents() wraps its shapes in a root
 * element and keeps them to counts of elements as well as bytes, while answerContents() makes bare
 * fragments sized by bytes alone. Both hand each shape to a local add(), which asks `wanted` by
 * name first and builds the text only on a yes, so shapes not asked for cost next to nothing.
 * encodings() takes a finished document and writes it in other encodings.
 */
#include "BenchDocumentShapes.h"

#include <algorithm>

namespace {

// The most attributes (namespace declarations included) an element may
// carry, and the deepest nesting (AnswerXmlBounds).
constexpr std::size_t Attributes = 64;
constexpr std::size_t Depth = 64;

using BenchCostlyShapes::repeated;

std::string within(const std::string &root, const std::string &content)
{
    return "<" + root + ">" + content + "</" + root + ">";
}

std::string thousands(std::size_t n)
{
    std::string digits = std::to_string(n);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(std::size_t(at), " ");
    return digits;
}

// ` a0="" a1="" ...`, `count` of them, each named `prefix` + its number.
std::string attributes(const std::string &prefix, std::size_t count)
{
    std::string text;
    // The numbers keep the names apart, as XML does not allow an attribute twice in one element.
    for (std::size_t i = 0; i < count; ++i)
        text += " " + prefix + std::to_string(i) + "=\"\"";
    return text;
}

// `levels` elements nested, each declaring `Attributes` prefixes of its own
// (p0 first), around `content`.
std::string prefixesInScope(std::size_t levels, const std::string &content)
{
    std::string open;
    // Runs on from level to level: the outermost element declares p0 to p63, the next p64 to p127.
    // No prefix hides another, so all of them are in scope around `content`, with p0 declared
    // farthest from it.
    std::size_t prefix = 0;
    for (std::size_t level = 0; level < levels; ++level) {
        open += "<s";
        for (std::size_t i = 0; i < Attributes; ++i)
            open += " xmlns:p" + std::to_string(prefix++) + "=\"urn:p\"";
        open += ">";
    }
    std::string close;
    for (std::size_t level = 0; level < levels; ++level)
        close += "</s>";
    return open + content + close;
}

// Copies of `piece` up to `bytes` and at most `count` of them.
std::string upTo(const std::string &piece, std::size_t bytes, std::size_t count)
{
    // Whichever bound is lower wins: a piece of 8 bytes with a count of 10 stops at 80 bytes even
    // if 100 are allowed.
    return repeated(piece, std::min(bytes, piece.size() * count));
}

// Elements nested `depth` deep, again and again, up to `bytes` and about
// `count` elements.
std::string nestedAgain(std::size_t depth, std::size_t bytes, std::size_t count)
{
    std::string chain;
    for (std::size_t i = 0; i < depth; ++i)
        chain += "<a>";
    for (std::size_t i = 0; i < depth; ++i)
        chain += "</a>";
    // Only whole chains are added, so the text stays well formed. At a depth of 63 a chain is 441
    // bytes, and a count of 1000 gives 15 chains, or 945 elements.
    return upTo(chain, bytes, count / depth);
}

// Elements of names of their own, each of about `length` characters.
std::string longNames(std::size_t length, std::size_t bytes, std::size_t count)
{
    std::string content;
    for (std::size_t i = 0; i < count; ++i) {
        // The number comes before the filler, so the names differ however long they are: n1xx,
        // n2xx.
        std::string name = "n" + std::to_string(i);
        name.append(length > name.size() ? length - name.size() : 0, 'x');
        // The 3 bytes are the marks around the name. With names of 1024 characters and 5000 bytes,
        // four elements of 1027 bytes fit and the fifth ends the loop.
        if (content.size() + name.size() + 3 > bytes)
            break;
        content += "<" + name + "/>";
    }
    return content;
}

} // namespace

namespace BenchDocumentShapes {

std::vector<Shape> documents(const std::string &root, std::size_t bytes, std::size_t elements,
    std::size_t attributed, const Wanted &wanted)
{
    std::vector<Shape> shapes;
    // `make` is called only after the name is accepted, so the large strings below are built one
    // at a time and only on demand.
    const auto add = [&](const std::string &name, const auto &make) {
        if (wanted(name))
            shapes.push_back({name, make()});
    };
    // `bytes` must be larger than what is taken off, as the sizes are unsigned, and `elements` at
    // least 2, as count divides below.
    const std::size_t room = bytes - 2 * root.size() - 16;
    // The root element is one of them.
    const std::size_t count = elements - 1;
    // Each reference is five bytes for a single character of text.
    add("character references of the whole size",
        [&] { return within(root, "<a>" + repeated("&#65;", room - 8) + "</a>"); });
    add("entity references of the whole size",
        [&] { return within(root, "<a>" + repeated("&amp;", room - 8) + "</a>"); });
    add("character references in one attribute value of the whole size",
        [&] { return within(root, "<a b=\"" + repeated("&#65;", room - 8) + "\"/>"); });
    {
        const std::size_t each = room / count;
        // The white space fills each element's share of the bytes: a share of 20 is 4 bytes of
        // element and 16 spaces. At least one space is kept when the share is smaller.
        const std::string piece = "<a/>" + std::string(each > 4 ? each - 4 : 1, ' ');
        add(thousands(count) + " elements each followed by white space, the whole size",
            [&] { return within(root, upTo(piece, room, count)); });
    }
    add("one element of a name of the whole size",
        [&] { return within(root, "<" + std::string(room - 4, 'a') + "/>"); });
    add("elements of names of their own of 1 KiB",
        [&] { return within(root, longNames(1024, room, count)); });
    add("one attribute of a name of the whole size",
        [&] { return within(root, "<a " + std::string(room - 10, 'b') + "=\"\"/>"); });
    {
        const std::string element = "<a" + attributes("a", Attributes) + "/>";
        // The element is 442 bytes long, so a room of 1 000 000 bytes holds 2262 of them unless
        // one of the two counts is lower. The shape's name carries the number that results.
        const std::size_t most = std::min({attributed, count, room / element.size()});
        add(thousands(most) + " elements of 64 attributes",
            [&] { return within(root, upTo(element, room, most)); });
    }
    // Below the root.
    add("elements nested 63 deep again and again",
        [&] { return within(root, nestedAgain(Depth - 1, room, count)); });
    {
        // Each declaration costs the parse as an element does.
        const std::size_t levels = Depth - 2;
        // 62 levels of one element and 64 declarations each: 4030 in all.
        const std::size_t declared = levels * (Attributes + 1);
        // What remains of the count for the elements inside, or 0 where the difference would wrap:
        // a count of 10 000 leaves 5970.
        const std::size_t left = count > declared ? count - declared : 0;
        // The root, the 62 levels and the element inside make the full depth of 64. The
        // subtraction needs a room above 64 480 bytes.
        add(thousands(levels * Attributes) + " prefixes in scope, elements of the first", [&] {
            return within(root, prefixesInScope(levels, upTo("<p0:a/>", room - declared * 16, left)));
        });
        // Each attribute carries the prefix p0, so the parser has to resolve it 64 times for one
        // element.
        const std::string element = "<a" + attributes("p0:b", Attributes) + "/>";
        // The nesting elements carry 64 attributes each themselves, their declarations, so they
        // are taken off `attributed` first.
        const std::size_t most = std::min(attributed > levels ? attributed - levels : 0, left);
        add(thousands(levels * Attributes) + " prefixes in scope, elements of 64 attributes of the first",
            [&] { return within(root, prefixesInScope(levels, upTo(element, room - declared * 16, most))); });
    }
    {
        std::string element = "<a";
        for (std::size_t i = 0; i < Attributes; ++i)
            element += " xmlns:p" + std::to_string(i) + "=\"urn:p\"";
        element += "/>";
        // An element counts as 65, itself and its declarations: a count of 10 000 allows 153 of
        // them.
        const std::size_t most = std::min(attributed, count / (Attributes + 1));
        add(thousands(most) + " elements each declaring 64 prefixes",
            [&] { return within(root, upTo(element, room, most)); });
    }
    return shapes;
}

// `bytes` bounds the repeated part alone; the tags around it and the nested declarations come on
// top.
std::vector<Shape> answerContents(std::size_t bytes, const Wanted &wanted)
{
    // The status record lies five deep in its answer.
    const std::size_t depth = Depth - 6;
    std::vector<Shape> shapes;
    const auto add = [&](const std::string &name, const auto &make) {
        if (wanted(name))
            shapes.push_back({name, make()});
    };
    add("character references in one element", [&] { return "<a>" + repeated("&#65;", bytes) + "</a>"; });
    add("entity references in one element", [&] { return "<a>" + repeated("&amp;", bytes) + "</a>"; });
    add("character references in one attribute value",
        [&] { return "<a b=\"" + repeated("&#65;", bytes) + "\"/>"; });
    add("one element of a name of the whole size", [&] { return "<" + std::string(bytes, 'a') + "/>"; });
    add("one attribute of a name of the whole size",
        [&] { return "<a " + std::string(bytes, 'b') + "=\"\"/>"; });
    // `bytes` also serves as the count here and in the next shape: an element takes more than one
    // byte, so the count is never reached first.
    add("elements of names of their own of 1 KiB", [&] { return longNames(1024, bytes, bytes); });
    add("elements nested 58 deep again and again", [&] { return nestedAgain(depth, bytes, bytes); });
    // One level is left for the element inside, which makes 57 levels and 3648 prefixes.
    add(thousands((depth - 1) * Attributes) + " prefixes in scope, elements of the first",
        [&] { return prefixesInScope(depth - 1, repeated("<p0:a/>", bytes)); });
    add(thousands((depth - 1) * Attributes) + " prefixes in scope, attributes of the first", [&] {
        return prefixesInScope(depth - 1, repeated("<a" + attributes("p0:b", Attributes) + "/>", bytes));
    });
    {
        // Siblings declare the same 64 prefixes again, so each scope is opened and closed with its
        // element instead of piling up.
        std::string element = "<a";
        for (std::size_t i = 0; i < Attributes; ++i)
            element += " xmlns:p" + std::to_string(i) + "=\"urn:p\"";
        element += "/>";
        add("elements each declaring 64 prefixes", [&] { return repeated(element, bytes); });
    }
    return shapes;
}

// The document must be plain ASCII and have no XML declaration of its own: bytes are widened one
// by one for UTF-16, and the last form puts a declaration in front.
std::vector<Shape> encodings(const std::string &name, const std::string &document)
{
    const auto utf16 = [&](bool bigEndian) {
        std::string text = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        text.reserve(2 + 2 * document.size());
        // An A becomes the bytes 00 41 in big-endian order and 41 00 in little-endian, so the text
        // takes twice the document's bytes and 2 for the mark.
        for (const char c : document) {
            if (bigEndian)
                text += '\0';
            text += c;
            if (!bigEndian)
                text += '\0';
        }
        return text;
    };
    return {
        {name + ", UTF-8 with its byte-order mark", "\xEF\xBB\xBF" + document},
        {name + ", UTF-16 LE with its byte-order mark", utf16(false)},
        {name + ", UTF-16 BE with its byte-order mark", utf16(true)},
        {name + ", ISO-8859-1 declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + document},
    };
}

} // namespace BenchDocumentShapes
