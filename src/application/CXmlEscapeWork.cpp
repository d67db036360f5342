/*
 * Walks the subtree and sums what workOf() gives for its texts and attribute values. Product and
 * sum both stop at the largest size instead of wrapping round, so a huge total can't come out
 * small and pass a caller's bound.
 */
#include "CXmlEscapeWork.h"

#include <QDomNamedNodeMap>
#include <QDomNode>

#include <limits>

namespace {

std::size_t saturatedAdd(std::size_t a, std::size_t b)
{
    return a > std::numeric_limits<std::size_t>::max() - b ? std::numeric_limits<std::size_t>::max() : a + b;
}

// The escaped characters of the value times its length.
std::size_t workOf(const QString &value, bool attribute)
{
    std::size_t escaped = 0;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '<':
        case '&':
        case '>':
        case '"':
        case '\r':
            ++escaped;
            break;
        case '\n':
        case '\t':
            if (attribute)
                ++escaped;
            break;
        default:
            break;
        }
    }
    const auto length = std::size_t(value.size());
    // Dividing first tells whether the product would overflow; the test for zero keeps the
    // division defined. "a<b&" gives 2 escaped times 4 characters, 8.
    if (escaped != 0 && length > std::numeric_limits<std::size_t>::max() / escaped)
        return std::numeric_limits<std::size_t>::max();
    return escaped * length;
}

} // namespace

std::size_t CXmlEscapeWork::of(const QDomNode &top)
{
    std::size_t work = 0;
    // In document order, without recursion.
    QDomNode node = top;
    while (!node.isNull()) {
        // A CDATA section answers isText() too, so it has to be excluded by name.
        if (node.isText() && !node.isCDATASection()) {
            work = saturatedAdd(work, workOf(node.nodeValue(), false));
        } else if (node.isElement()) {
            const QDomNamedNodeMap attributes = node.attributes();
            for (int i = 0; i < attributes.count(); ++i)
                work = saturatedAdd(work, workOf(attributes.item(i).nodeValue(), true));
        }
        if (!node.firstChild().isNull()) {
            node = node.firstChild();
            continue;
        }
        // Climbs to the nearest ancestor with a next sibling, but not past top, whose own siblings
        // are outside the count.
        while (!node.isNull() && node != top && node.nextSibling().isNull())
            node = node.parentNode();
        if (node.isNull() || node == top)
            break;
        node = node.nextSibling();
    }
    return work;
}
