// The well-formedness check of an answer's content (CAnswerXmlCheck), judged
// against itself and against an independent reader. The input's first two
// bytes choose how the rest, the content, is cut into pieces (as answers
// arrive from the network); the check must give the same verdict on the
// pieces as on the whole content in one piece. In the fuzz build the verdict
// on the whole content is also compared with libxml2's on the same bytes: a
// strict, namespace-aware reader with no network access and no entity
// substitution, so a document libxml2 does not take for well-formed XML
// (with its namespaces) the check must not accept, and the other way round.
//
// Where the two differ on purpose the comparison with libxml2 is left out:
// - a document type declaration: answers may carry none (the adapter refuses
//   one before the check sees it), so the check refuses every one, libxml2
//   reads it (and the entities it declares);
// - an encoding other than UTF-8 (declared, by a byte order mark or by
//   zero bytes at the start): answers are read as UTF-8, libxml2 converts;
// - an XML version other than 1.0: libxml2 reads a later one as 1.0;
// - a namespace name that is no URI reference (libxml2 refuses it as a
//   namespace error; the namespaces recommendation asks for one, but not as
//   a constraint of well-formedness, and the check does not judge them);
// - a zero byte after the root element, which libxml2 takes for the end of
//   the input (the check refuses it as no character of XML);
// - a name outside ASCII that only the fifth edition of XML allows (a
//   character beyond U+FFFF, U+FEFF, U+203F, ...): the XML reader the check
//   relies on knows the older name characters and refuses it, libxml2
//   takes it;
// - what libxml2 refuses for its own limits (nesting deeper than it goes,
//   overlong names or texts), which are no faults of the XML;
// - an element beyond the bounds of any answer (more attributes, or deeper,
//   than AnswerXmlBounds allows), which the check refuses and libxml2 reads.

#include "CAnswerXmlCheck.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#ifdef PENDREL_FUZZ_LIBXML2
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#endif

namespace {

struct Verdict
{
    bool accepted = true; // every add() returned true
    bool complete = false;
    bool beyondBounds = false;
    QString reason;

    bool wellFormed() const { return accepted && complete; }
};

// A small generator of piece sizes, the same for the same seed.
class PieceSizes
{
public:
    explicit PieceSizes(unsigned seed)
        : m_state(seed * 2654435761u + 1)
        , m_largest(1 + (seed & 0x3F))
    { }
    std::size_t next()
    {
        m_state = m_state * 1103515245u + 12345u;
        // Now and then a long piece, else up to m_largest bytes.
        const unsigned draw = m_state >> 16;
        return (draw & 0x0F) == 0 ? 1 + (draw >> 4) % 4096 : 1 + (draw >> 4) % m_largest;
    }

private:
    unsigned m_state;
    unsigned m_largest;
};

// The content in pieces whose sizes come from the seed, or of one byte each
// (the finest cut there is) without one.
Verdict judgeInPieces(const char *content, std::size_t size, const unsigned *seed)
{
    CAnswerXmlCheck check;
    check.begin();
    Verdict verdict;
    PieceSizes sizes(seed ? *seed : 0);
    for (std::size_t at = 0; at < size;) {
        const std::size_t piece = seed ? std::min(sizes.next(), size - at) : 1;
        verdict.accepted = check.add(content + at, piece) && verdict.accepted;
        at += piece;
    }
    verdict.complete = check.isComplete();
    verdict.reason = verdict.accepted ? check.endReason() : check.reason();
    return verdict;
}

Verdict judgeWhole(const char *content, std::size_t size)
{
    CAnswerXmlCheck check;
    check.begin();
    Verdict verdict;
    if (size > 0)
        verdict.accepted = check.add(content, size);
    verdict.complete = check.isComplete();
    verdict.beyondBounds = check.exceedsBounds();
    verdict.reason = verdict.accepted ? check.endReason() : check.reason();
    return verdict;
}

[[noreturn]] void differ(const char *what, const Verdict &check, const char *other)
{
    std::fprintf(stderr, "fuzz check failed: %s - the check %s (%s), %s\n", what,
        check.wellFormed() ? "accepts" : "refuses", qPrintable(check.reason), other);
    std::fflush(stderr);
    std::abort();
}

#ifdef PENDREL_FUZZ_LIBXML2

// The errors libxml2 reported on the current content (not printed).
std::vector<int> &libxml2Errors()
{
    static std::vector<int> errors;
    return errors;
}

void noteError(void *, xmlErrorPtr error)
{
    if (error && error->level >= XML_ERR_ERROR)
        libxml2Errors().push_back(error->code);
}

// Whether the content is in an encoding other than UTF-8 to libxml2: by a
// byte order mark, zero bytes at its start, or its declaration.
bool otherEncoding(const QByteArray &content)
{
    if (content.startsWith("\xFE\xFF") || content.startsWith("\xFF\xFE")
        || content.startsWith("\x4C\x6F\xA7\x94"))
        return true;
    if (content.left(4).contains('\0'))
        return true;
    const qsizetype start = content.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (content.mid(start, 5) != "<?xml")
        return false;
    const qsizetype end = content.indexOf("?>", start);
    const QByteArray declaration = content.mid(start, end < 0 ? -1 : end - start);
    const qsizetype encoding = declaration.indexOf("encoding");
    if (encoding < 0)
        return false;
    // encoding = "name" or 'name'
    const QByteArray rest = declaration.mid(encoding + 8).trimmed();
    if (!rest.startsWith('='))
        return false;
    const QByteArray quoted = rest.mid(1).trimmed();
    if (quoted.isEmpty())
        return false;
    const qsizetype close = quoted.indexOf(quoted.at(0), 1);
    const QByteArray name = quoted.mid(1, close < 0 ? -1 : close - 1);
    return name.toUpper() != "UTF-8";
}

// What libxml2 makes of the content: 1 well-formed, 0 not, -1 left out.
int libxml2Verdict(const QByteArray &content, QString &detail)
{
    static const bool initialised = [] {
        xmlInitParser();
        xmlSetStructuredErrorFunc(nullptr, &noteError);
        return true;
    }();
    (void)initialised;
    if (content.contains("<!DOCTYPE") || otherEncoding(content))
        return -1;
    libxml2Errors().clear();
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context)
        return -1;
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDocPtr document
        = xmlCtxtReadMemory(context, content.constData(), int(content.size()), nullptr, nullptr, options);
    int verdict = document && context->wellFormed && context->nsWellFormed ? 1 : 0;
    const xmlError *error = xmlCtxtGetLastError(context);
    if (error && error->code != XML_ERR_OK)
        detail = QStringLiteral("libxml2 error %1: %2")
                     .arg(error->code)
                     .arg(QString::fromUtf8(error->message ? error->message : "").trimmed());
    if (verdict == 0 && error
        && (error->code == XML_ERR_INTERNAL_ERROR || error->code == XML_ERR_NAME_TOO_LONG))
        verdict = -1;
    // A namespace name that is no URI reference: the namespaces
    // recommendation asks for one, but not as a constraint of
    // well-formedness; the check does not judge namespace names (the
    // reserved ones apart), libxml2 refuses (as a namespace error).
    if (verdict == 0 && context->wellFormed && !libxml2Errors().empty()
        && std::all_of(libxml2Errors().begin(), libxml2Errors().end(),
                       [](int code) { return code == XML_WAR_NS_URI; }))
        verdict = -1;
    // libxml2 takes a zero byte after the root element for the end of the
    // input; a zero byte is no character of XML anywhere.
    if (verdict == 1 && content.contains('\0'))
        verdict = -1;
    // An encoding declared other than UTF-8, or a version other than 1.0.
    if (context->encoding && qstricmp(reinterpret_cast<const char *>(context->encoding), "UTF-8") != 0)
        verdict = -1;
    if (context->version && qstrcmp(reinterpret_cast<const char *>(context->version), "1.0") != 0)
        verdict = -1;
    if (document)
        xmlFreeDoc(document);
    xmlFreeParserCtxt(context);
    return verdict;
}

#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const unsigned seed = unsigned(data[0]) | unsigned(data[1]) << 8;
    const char *content = reinterpret_cast<const char *>(data + 2);
    const std::size_t length = size - 2;

    const Verdict whole = judgeWhole(content, length);
    const Verdict pieces = judgeInPieces(content, length, &seed);
    if (pieces.wellFormed() != whole.wellFormed())
        differ("the content in pieces", pieces,
            whole.wellFormed() ? "in one piece it accepts" : "in one piece it refuses");
    const Verdict bytes = judgeInPieces(content, length, nullptr);
    if (bytes.wellFormed() != whole.wellFormed())
        differ("the content in pieces of one byte", bytes,
            whole.wellFormed() ? "in one piece it accepts" : "in one piece it refuses");

#ifdef PENDREL_FUZZ_LIBXML2
    QString detail;
    const int strict = libxml2Verdict(QByteArray::fromRawData(content, qsizetype(length)), detail);
    // Qt's XML reader, the check's judge of what its scan does not read,
    // knows the name characters of XML before its fifth edition: a name
    // outside ASCII that only the fifth edition allows (a character beyond
    // U+FFFF, U+FEFF, U+203F, ...) it refuses, and the check follows it (a
    // server's names are ASCII); libxml2 takes it.
    const bool newerName = strict == 1
                           && (whole.reason == QLatin1String("Invalid XML name.")
                               || whole.reason.endsWith(QLatin1String(" is an invalid processing instruction name.")))
                           && std::any_of(content, content + length,
                                          [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (strict >= 0 && !newerName && !whole.beyondBounds && (strict == 1) != whole.wellFormed()) {
        const QByteArray other = (strict == 1 ? QByteArray("libxml2 accepts") : QByteArray("libxml2 refuses"))
            + (detail.isEmpty() ? QByteArray() : " (" + detail.toUtf8() + ")");
        differ("the content as libxml2 reads it", whole, other.constData());
    }
#endif
    return 0;
}
