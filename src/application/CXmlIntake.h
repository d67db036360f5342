#pragma once

#include "CXmlIntakeBounds.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>

class QDomDocument;
class QXmlStreamReader;

// The one way in for every XML document the console reads whole, whatever
// its source: the documents the server's answers carry as text (a show, the
// schedule, settings, error lists), the kept show, the access file and the
// other local files. Before any DOM parse the document passes the linear
// check that every answer passes (CAnswerXmlCheck): well-formed, no
// document type, its elements within the bounds of AnswerXmlBounds (depth,
// attributes, start tags' length, attribute names, references in attribute
// values), and here its size and element count within
// the bounds of its kind, and the namespace declarations in scope at its
// elements (CXmlNamespaceScope). The DOM parse costs the square of the nesting
// depth and about a microsecond per element: within these bounds a document
// is read or refused within a second of its thread's time, and a document
// read on the GUI thread within a tenth of that.
class CXmlIntake
{
public:
    CXmlIntake() = delete;

    using Bounds = CXmlIntakeBounds;
    // A document an answer carries, read on the command thread (a show's
    // has bounds of its own, below). The largest real ones (a day's
    // schedule, the error message map) have some tens of thousands of
    // elements.
    static constexpr Bounds Carried{8 * 1024 * 1024, 200000, 200000};
    // A file read on the command thread (the diagnostics file).
    static constexpr Bounds File{16 * 1024 * 1024, 200000, 200000};
    // A file read on the GUI thread (the access file); a DOM parse of that
    // many elements takes about half a second. The settings write it back
    // through the DOM, and check it so when they read it: its texts may
    // hold only as many characters the DOM escapes as it writes back in
    // some tens of milliseconds (a text of 32 Ki "&amp;", or of 1 MiB with
    // 2 048 of them; one of 64 Ki "&amp;" is refused); a real access file
    // holds none.
    static constexpr Bounds OnGuiThread{
        4 * 1024 * 1024, 200000, 200000, 200000, 4 * 1024 * 1024, 200000, std::size_t(1) << 31};
    // A show's document as an answer brings it (GetShow, GetSelectedShow),
    // read on the command thread: Show. The console saves and keeps no show
    // whose document, as it writes it, is beyond ShowWritten (some 15 000
    // compositions with a cue each), so that it opens every show it saved;
    // the rest is room for the same show as a server writes it (indented,
    // or with fields the console does not write). Read at either bound (a
    // show of 8 MiB, or 200 000 empty clips) it costs its thread at most
    // about 0.9 s in a Release build, on a busy machine.
    static constexpr Bounds Show{8 * 1024 * 1024, 200000, 200000};
    static constexpr Bounds ShowWritten{6 * 1024 * 1024, Show.elements, Show.attributedElements};
    // The kept show, read at login on a thread of its own. The console
    // keeps no show beyond ShowWritten; the file may be as large as an
    // earlier console, which kept shows up to this, wrote it, so that no
    // show kept then is refused at the next login. It writes attributes on
    // its root alone: a file with attributes or namespace declarations on
    // its clips (that many cost the DOM a gigabyte and some seconds) was not
    // written by it. Nor does it write comments or CDATA sections, only
    // three short processing instructions before the root (when it was
    // kept, by whom, the server copy's key): a file of many, or of long
    // ones (a CDATA section of the file's whole size costs the DOM over a
    // second), was not written by it either. Nor does it declare
    // namespaces: thousands of them in scope cost the reader at each of the
    // file's elements (seconds for 800 000 elements below 4 000 of them).
    static constexpr Bounds KeptShow{16 * 1024 * 1024, 800000, 1000, 1000, 64 * 1024, 64};

    // Why the document must not be parsed ("the document nests its elements
    // more than 64 deep"); empty when it may.
    static QString refusal(const QString &text, Bounds bounds);

    // Checks the document, then parses it into `document` (without
    // namespace processing). False, with the reason, when it was refused or
    // could not be parsed: `document` is then empty.
    static bool parse(const QString &text, Bounds bounds, QDomDocument &document, QString *reason);
    // The same for a document read for its records and never written back:
    // its comments and processing instructions are left out of `document`
    // (CXmlContentOnly), so that they cost the parse no more than a scan.
    static bool parseContent(const QString &text, Bounds bounds, QDomDocument &document, QString *reason);
    // The same for a file's bytes, in the encoding its byte-order mark or
    // XML declaration names (UTF-8 without either); a text that is not
    // valid in that encoding, or an encoding the console cannot read, is
    // refused.
    static bool parse(const QByteArray &bytes, Bounds bounds, QDomDocument &document, QString *reason);

    // A reader of a document as a stream of XML tokens, for records built
    // without a DOM: handed the reader before the document's first token,
    // it reads as far as it needs.
    using StreamRead = std::function<void(QXmlStreamReader &reader)>;
    // Checks the document as parseContent() does, then has `read` read it
    // in the very tokens parseContent() builds its DOM of (its comments and
    // processing instructions left out the same way), and reads what `read`
    // left of it to its end. False, with the reason parseContent() gives,
    // when it was refused, is found not well-formed or its read was broken
    // off. No DOM of it is written back: the escape-work bound is not
    // looked at.
    static bool readContent(const QString &text, Bounds bounds, const StreamRead &read, QString *reason);
    // The same for bytes taken as the text QString::fromUtf8() makes of
    // them (a byte-order mark at the start left out, a sequence that is not
    // UTF-8 a replacement character): valid UTF-8 is checked and read as it
    // stands, without being made a text and encoded again.
    static bool readContentOfUtf8Text(const QByteArray &bytes, Bounds bounds, const StreamRead &read,
                                      QString *reason);

private:
    enum class Markup { Kept, ContentOnly };
    static bool parseText(const QString &text, Bounds bounds, Markup markup, QDomDocument &document,
                          QString *reason);
    // Why the UTF-8 bytes must not be parsed; empty when they may.
    static QString refusalOfUtf8(const QByteArray &utf8, Bounds bounds);
    // The text as UTF-8, its declaration naming UTF-8 if it named another
    // encoding.
    static QByteArray asUtf8(const QString &text);
    // Parses UTF-8 that passed the check; a parse on a thread asked to
    // stop (QThread::requestInterruption) is broken off, and fails. A
    // document beyond the bound of its writing back is refused once parsed.
    static bool parseChecked(const QByteArray &utf8, Bounds bounds, QDomDocument &document, QString *reason);
    // Checks the UTF-8, then reads it as readContent() does.
    static bool readUtf8Content(const QByteArray &utf8, Bounds bounds, const StreamRead &read, QString *reason);
};
