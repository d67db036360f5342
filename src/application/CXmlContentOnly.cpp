#include "CXmlContentOnly.h"

#include <cstring>

namespace {

// Where the text `what` begins at or after `from`; the end when nowhere.
qsizetype findFrom(const QByteArray &text, const char *what, qsizetype from)
{
    const qsizetype found = text.indexOf(what, from);
    return found < 0 ? text.size() : found;
}

// Whether `literal` stands in the text at `at`.
bool startsAt(const QByteArray &text, qsizetype at, const char *literal)
{
    const auto length = qsizetype(std::strlen(literal));
    return at + length <= text.size() && std::memcmp(text.constData() + at, literal, std::size_t(length)) == 0;
}

// Whether the processing instruction at `at` ("<?") is the declaration.
bool isDeclaration(const QByteArray &text, qsizetype at)
{
    static constexpr char Opening[] = "<?xml";
    const qsizetype length = qsizetype(sizeof(Opening) - 1);
    if (at + length >= text.size() || !startsAt(text, at, Opening))
        return false;
    const char next = text.at(at + length);
    return next == ' ' || next == '\t' || next == '\r' || next == '\n' || next == '?';
}

} // namespace

QByteArray CXmlContentOnly::of(const QByteArray &utf8)
{
    // Nothing to leave out: the document as it is, shared, not copied.
    if (utf8.indexOf("<!--") < 0 && utf8.indexOf("<?", 1) < 0)
        return utf8;
    QByteArray content;
    content.reserve(utf8.size());
    qsizetype kept = 0;
    qsizetype at = utf8.indexOf('<');
    while (at >= 0 && at < utf8.size()) {
        qsizetype end = -1;
        if (startsAt(utf8, at, "<!--")) {
            end = findFrom(utf8, "-->", at + 4) + 3;
        } else if (startsAt(utf8, at, "<?") && !isDeclaration(utf8, at)) {
            end = findFrom(utf8, "?>", at + 2) + 2;
        } else if (startsAt(utf8, at, "<![CDATA[")) {
            // Kept whole: a "<" within it is text.
            at = utf8.indexOf('<', findFrom(utf8, "]]>", at + 9) + 3);
            continue;
        }
        if (end >= 0) {
            content.append(utf8.constData() + kept, at - kept);
            kept = qMin(end, utf8.size());
            at = kept;
        } else {
            // A tag, or the declaration: no "<" within it (an attribute's
            // value holds none in a well-formed document).
            ++at;
        }
        at = utf8.indexOf('<', at);
    }
    content.append(utf8.constData() + kept, utf8.size() - kept);
    return content;
}
