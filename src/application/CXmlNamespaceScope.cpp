/*
 * Adds up, in one forward pass over the bytes, the namespace declarations in scope at each start
 * tag. A stack holds what each open element declared, so that its end tag takes the same number
 * off again. Comments, CDATA sections and processing instructions are jumped over whole, since a
 * "<" in them opens no element.
 */
#include "CXmlNamespaceScope.h"

#include <cstring>
#include <vector>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::size_t CXmlNamespaceScope::work(const QByteArray &utf8)
{
    const char *const text = utf8.constData();
    const qsizetype size = utf8.size();
    const auto startsAt = [&](qsizetype at, const char *literal) {
        const auto length = qsizetype(std::strlen(literal));
        return at + length <= size && std::memcmp(text + at, literal, std::size_t(length)) == 0;
    };
    // Past the end of `literal` found at or after `from`; the end when nowhere.
    const auto after = [&](qsizetype from, const char *literal) {
        const qsizetype found = utf8.indexOf(literal, from);
        return found < 0 ? size : found + qsizetype(std::strlen(literal));
    };
    std::vector<std::size_t> declaredAt;
    std::size_t inScope = 0;
    std::size_t work = 0;
    qsizetype at = utf8.indexOf('<');
    while (at >= 0 && at < size) {
        if (startsAt(at, "<!--")) {
            // Searches past the opener, so that its own dashes cannot serve as part of the closer.
            at = after(at + 4, "-->");
        } else if (startsAt(at, "<![CDATA[")) {
            at = after(at + 9, "]]>");
        } else if (startsAt(at, "<?")) {
            at = after(at + 2, "?>");
        } else if (startsAt(at, "</")) {
            if (!declaredAt.empty()) {
                inScope -= declaredAt.back();
                declaredAt.pop_back();
            }
            at = after(at + 2, ">");
        } else {
            // A start tag: its name, then attributes whose values (quoted)
            // may hold any character but their quote.
            qsizetype i = at + 1;
            while (i < size && !isSpace(text[i]) && text[i] != '>' && text[i] != '/')
                ++i;
            std::size_t declared = 0;
            bool empty = false;
            while (i < size && text[i] != '>') {
                if (isSpace(text[i])) {
                    ++i;
                } else if (text[i] == '/') {
                    empty = true;
                    ++i;
                } else {
                    const qsizetype name = i;
                    while (i < size && text[i] != '=' && !isSpace(text[i]))
                        ++i;
                    const qsizetype nameLength = i - name;
                    // The sixth byte keeps out names that only begin with these letters, such as
                    // "xmlnsfoo".
                    if ((nameLength == 5 || (nameLength > 5 && text[name + 5] == ':'))
                        && std::memcmp(text + name, "xmlns", 5) == 0)
                        ++declared;
                    while (i < size && text[i] != '"' && text[i] != '\'')
                        ++i;
                    if (i < size) {
                        // Jumps to the matching quote, so that a ">" or "/" inside a value, as in
                        // a URI, does not end the tag.
                        const qsizetype end = utf8.indexOf(text[i], i + 1);
                        i = end < 0 ? size : end + 1;
                    }
                }
            }
            inScope += declared;
            // An element with one declaration, around an empty child with one of its own and a
            // child with none, adds 1, 2 and 1: work is 4.
            work += inScope;
            if (empty)
                inScope -= declared;
            else
                declaredAt.push_back(declared);
            at = i + 1;
        }
        at = at < size ? utf8.indexOf('<', at) : -1;
    }
    return work;
}
