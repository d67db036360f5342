#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What the HTTP header of one answer says of its framing and its content,
// read field by field as gSOAP reads them: its declared length, which must
// be one number (two different lengths, or a length that is no number,
// leave the answer without a frame: it is refused, and its connection
// closed), whether it is chunked as well (chunked it is read, but the
// connection is not used again: RFC 9112, section 6.3), how its content is
// coded (gzip, its old name x-gzip, or deflate, once: RFC 9110, 8.4; any
// other coding, or a content coded twice, is one the console cannot read),
// and whether its content is an HTML page.
class CAnswerHeaderFields
{
public:
    enum class Length {
        None,        // no Content-Length
        Declared,    // one length; the same value repeated counts once
        Invalid,     // a value that is no length: a sign, a letter, more than 64 bits
        Conflicting, // two different lengths
    };

    enum class Coding {
        Identity, // none, or "identity"
        Gzip,     // "gzip" or "x-gzip"
        Deflate,  // "deflate": a zlib stream
        Unknown,  // a coding the console does not read, or more than one
    };

    // A new answer's header begins.
    void begin();
    // One field of the header, its name and value as gSOAP split them.
    void add(const char *name, const char *value);

    Length length() const { return m_length; }
    // The declared length (Length::Declared only).
    quint64 declaredLength() const { return m_declared; }
    // Why the length is refused, said of the answer ("declares two
    // different lengths (Content-Length: 10 and 110)"); empty while it is
    // not.
    QString lengthFault() const;
    Coding coding() const { return m_coding; }
    // Why the content's coding is refused ("is coded as br, which the
    // console cannot read"); empty while it is not.
    QString codingFault() const;
    // A Transfer-Encoding field came.
    bool hasTransferEncoding() const { return m_transferEncoding; }
    // The content type is an HTML page.
    bool isHtml() const { return m_html; }
    // The charset the content type names, lower case; empty when none.
    QByteArray charset() const { return m_charset; }

private:
    // One Content-Length value: a list of numbers ("42" or "42, 42").
    void addLength(const QByteArray &value);
    // One Content-Encoding value: a list of codings, in the order applied.
    void addCoding(const QByteArray &value);

    Length m_length = Length::None;
    quint64 m_declared = 0;
    QByteArray m_lengthValues; // the values that made the length invalid or conflicting
    Coding m_coding = Coding::Identity;
    QByteArray m_codings; // the codings named, as the header named them
    int m_codingCount = 0; // of them, "identity" left out
    bool m_transferEncoding = false;
    bool m_html = false;
    QByteArray m_charset;
};
