/*
 * Builds XML test documents in memory by repeating a small piece between a root's opening and
 * closing tags, and escapes a document for use as text.
 */
#include "HostileDocuments.h"

namespace HostileDocuments {

QByteArray nested(const QByteArray &root, int depth)
{
    QByteArray document = "<" + root + ">";
    // For root "r" the tags take 3 + 4 = 3 * 2 + 1 bytes, and each level adds 7 for "<a>" and
    // "</a>".
    document.reserve(document.size() * 2 + 1 + qsizetype(depth) * 7);
    for (int i = 0; i < depth; ++i)
        document += "<a>";
    for (int i = 0; i < depth; ++i)
        document += "</a>";
    return document + "</" + root + ">";
}

QByteArray manyElements(const QByteArray &root, int count)
{
    QByteArray document = "<" + root + ">";
    document.reserve(document.size() * 2 + 1 + qsizetype(count) * 4);
    for (int i = 0; i < count; ++i)
        document += "<a/>";
    return document + "</" + root + ">";
}

QByteArray repeated(const QByteArray &root, const QByteArray &piece, int count)
{
    QByteArray document = "<" + root + ">";
    document.reserve(document.size() * 2 + 1 + qsizetype(count) * piece.size());
    for (int i = 0; i < count; ++i)
        document += piece;
    return document + "</" + root + ">";
}

QByteArray escaped(const QByteArray &document)
{
    QByteArray text = document;
    // The ampersand goes first; otherwise "&lt;" would turn into "&amp;lt;".
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

} // namespace HostileDocuments
