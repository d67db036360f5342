#pragma once

#include <QByteArray>

// XML documents of the shapes a hostile server or a damaged installation
// gives the console to read: deep nesting and a great many elements, inside
// the document's own root element.
namespace HostileDocuments {

// `depth` elements nested within the root element `root`.
QByteArray nested(const QByteArray &root, int depth);
// `count` empty elements within the root element `root`.
QByteArray manyElements(const QByteArray &root, int count);
// `count` copies of `piece` (a comment, a processing instruction, a CDATA
// section, an element declaring a namespace) within the root element `root`.
QByteArray repeated(const QByteArray &root, const QByteArray &piece, int count);
// The text with "&", "<" and ">" written as references, as an answer
// carries a document in a text field.
QByteArray escaped(const QByteArray &document);

} // namespace HostileDocuments
