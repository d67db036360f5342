#pragma once

#include <QByteArray>
#include <QString>

// The encoding of an XML document as its first bytes tell it (a byte-order
// mark, or the pattern its first "<" makes: XML 1.0, appendix F), with the
// charset its transport named beside them. The console reads UTF-8 (and the
// 8-bit encodings gSOAP reads as it does) and UTF-16 of either byte order;
// a document in another encoding that is no superset of ASCII (UTF-32,
// EBCDIC) is one it cannot read, and is named.
class CXmlTextEncoding
{
public:
    enum class Kind {
        Ascii,      // UTF-8, or an 8-bit encoding read as it stands
        Utf16LE,
        Utf16BE,
        Unreadable, // name() says which
    };

    // The bytes looked at: a document of fewer is judged on what it has.
    static constexpr qsizetype BytesLooked = 4;

    // `start`: the document's first bytes (BytesLooked of them, unless it
    // is shorter); `charset`: the charset its transport named (the
    // "charset" parameter of its Content-Type), empty when none. The bytes
    // decide where they can; the charset where they cannot (an encoding
    // without its mark whose first character is not "<").
    static CXmlTextEncoding of(const QByteArray &start, const QByteArray &charset = QByteArray());

    Kind kind() const { return m_kind; }
    // The bytes of its byte-order mark, which the text read leaves out
    // (0 for UTF-8's, which gSOAP and the checks pass over themselves).
    int markLength() const { return m_markLength; }
    // The encoding's name, as "UTF-16LE" or "EBCDIC".
    QString name() const { return m_name; }

    // The "charset" parameter of a Content-Type value, lower case and
    // unquoted; empty when it has none.
    static QByteArray charsetOf(const QByteArray &contentType);
    // The XML declaration at the start of `utf8` (read already, and UTF-8
    // now) with the encoding it names made UTF-8: the checks and gSOAP read
    // the text as the UTF-8 it is. The text as it stands when it starts
    // with no declaration, or one that names no encoding.
    static QByteArray declaredAsUtf8(const QByteArray &utf8);

private:
    CXmlTextEncoding(Kind kind, int markLength, const QString &name)
        : m_kind(kind), m_markLength(markLength), m_name(name)
    {
    }

    Kind m_kind;
    int m_markLength;
    QString m_name;
};
