/*
 * Checks piece by piece that an answer is well-formed XML. Pieces are first collected and run
 * through a scan; when the scan gives up, everything collected is replayed into QXmlStreamReader,
 * which judges the rest together with the outline. Once the root element has ended, on either
 * path, the remaining bytes go to the epilogue check. begin() must come first, and after stop() or
 * finish() add() accepts bytes without looking at them.
 */
#include "CAnswerXmlCheck.h"

#include "CXmlNameRules.h"

namespace {
// Up to this size the buffer of the scanned bytes is kept from one answer to
// the next.
constexpr qsizetype KeptScanBuffer = 64 * 1024;
} // namespace

void CAnswerXmlCheck::begin(std::size_t expectedLength)
{
    m_scan.begin();
    // A large buffer is released so that one big answer does not hold its memory for good. A small
    // one is resized to 0, which keeps its capacity for the next answer.
    if (m_scanned.capacity() > KeptScanBuffer)
        m_scanned = QByteArray();
    else
        m_scanned.resize(0);
    if (expectedLength > std::size_t(m_scanned.capacity()))
        m_scanned.reserve(qsizetype(expectedLength));
    m_outline.begin();
    m_epilogue.begin();
    m_reason.clear();
    m_scanning = true;
    m_following = true;
    m_malformed = false;
    m_rootEnded = false;
    m_depth = 0;
}

void CAnswerXmlCheck::stop()
{
    m_following = false;
}

void CAnswerXmlCheck::finish()
{
    m_following = false;
    if (m_scanned.capacity() > KeptScanBuffer)
        m_scanned = QByteArray();
}

bool CAnswerXmlCheck::add(const char *data, std::size_t length)
{
    // True here means only that nothing is being checked, not that the bytes were found
    // well-formed.
    if (!m_following)
        return true;
    // A refusal is final for this content: m_reason keeps the first cause until begin().
    if (m_malformed)
        return false;
    if (m_rootEnded)
        return readEpilogue(data, length);
    if (m_scanning) {
        m_scanned.append(data, static_cast<qsizetype>(length));
        // The scan is given the start of the whole buffer each time, because append() may have
        // moved it. A state other than Reading is no verdict on the content, only a handover to
        // the full reader, which decides.
        if (m_scan.read(m_scanned.constData(), std::size_t(m_scanned.size())) == CAnswerXmlScan::State::Reading) {
            if (!m_scan.rootEnded())
                return true;
            m_rootEnded = true;
            // The piece that closes the root may carry bytes beyond it; they are passed on now, as
            // later calls see only new data.
            const std::size_t end = m_scan.rootEnd();
            return readEpilogue(m_scanned.constData() + end, std::size_t(m_scanned.size()) - end);
        }
        // The reader takes over from the content's start.
        m_scanning = false;
        m_reader.clear();
        m_outline.begin();
        m_rootEnded = false;
        m_depth = 0;
        // Moving takes the collected bytes without a copy, and they are freed when this call
        // returns. From then on the reader is fed each piece directly.
        const QByteArray content = std::move(m_scanned);
        m_scanned = QByteArray();
        return readPiece(content.constData(), std::size_t(content.size()));
    }
    return readPiece(data, length);
}

bool CAnswerXmlCheck::readPiece(const char *data, std::size_t length)
{
    // inRoot counts the bytes of this piece up to the root's end. Only these reach the reader; the
    // rest is left for the epilogue check.
    const std::size_t inRoot = m_outline.read(data, length);
    m_reader.addData(QByteArray(data, static_cast<qsizetype>(inRoot)));
    // Asked before the outline's findings, so when both object, the reader's reason is the one
    // reported.
    if (!readFurther())
        return false;
    if (m_outline.textHoldsCDataEnd())
        return refuse(QStringLiteral("the text holds \"]]>\""));
    if (m_outline.declaresDocumentType())
        return refuse(QStringLiteral("it holds a document type declaration or other markup XML does not allow "
                                     "there"));
    // The reader has every byte up to the root element's end: it has read
    // that end exactly when the outline has.
    if (m_outline.rootEnded() != m_rootEnded)
        return refuse(QStringLiteral("the root element's end is not where its tags place it"));
    if (!m_rootEnded)
        return true;
    return readEpilogue(data + inRoot, length - inRoot);
}

bool CAnswerXmlCheck::readEpilogue(const char *data, std::size_t length)
{
    if (!m_epilogue.add(data, length))
        return refuse(m_epilogue.reason());
    return true;
}

bool CAnswerXmlCheck::refuse(QString reason)
{
    m_malformed = true;
    m_reason = std::move(reason);
    return false;
}

QString CAnswerXmlCheck::endReason() const
{
    // A malformed content already has its cause in m_reason; this method speaks only of a content
    // that stopped too early.
    if (m_malformed || isComplete())
        return QString();
    if (!m_rootEnded)
        return QStringLiteral("it ends within its root element");
    return m_epilogue.reason();
}

bool CAnswerXmlCheck::namesAreXmlNames()
{
    using namespace CXmlNameRules;
    if (m_reader.tokenType() == QXmlStreamReader::ProcessingInstruction) {
        const QStringView target = m_reader.processingInstructionTarget();
        // An NCName holds no colon, so a target such as "a:b" is refused. "xml" is reserved for
        // the declaration, which the reader reports as another token.
        return isNcName(target) && target != QLatin1String("xml");
    }
    if (!isQualifiedName(m_reader.qualifiedName()))
        return false;
    for (const QXmlStreamAttribute &attribute : m_reader.attributes()) {
        if (!isQualifiedName(attribute.qualifiedName()))
            return false;
    }
    for (const QXmlStreamNamespaceDeclaration &declaration : m_reader.namespaceDeclarations()) {
        // The prefix is empty for a default namespace (xmlns="..."), which is allowed and must not
        // be tested as a name.
        if (!declaration.prefix().isEmpty() && !isNcName(declaration.prefix()))
            return false;
    }
    return true;
}

bool CAnswerXmlCheck::attributesAreUnique()
{
    const QXmlStreamNamespaceDeclarations declarations = m_reader.namespaceDeclarations();
    // Each pair is compared once, n(n-1)/2 in all: 64 declarations take 2016 comparisons, so the
    // cost depends on a bound on their number.
    for (qsizetype i = 0; i < declarations.size(); ++i) {
        for (qsizetype j = i + 1; j < declarations.size(); ++j) {
            if (declarations[i].prefix() == declarations[j].prefix())
                return false;
        }
    }
    // Two attributes of one namespace and local name, whatever their prefixes.
    const QXmlStreamAttributes attributes = m_reader.attributes();
    for (qsizetype i = 0; i < attributes.size(); ++i) {
        for (qsizetype j = i + 1; j < attributes.size(); ++j) {
            // With a and b bound to the same URI, a:id and b:id are the same attribute, though
            // their written names differ.
            if (attributes[i].name() == attributes[j].name()
                && attributes[i].namespaceUri() == attributes[j].namespaceUri())
                return false;
        }
    }
    return true;
}

// Reads on until the reader runs out of bytes, the root ends or something is refused; only a
// refusal returns false. m_depth outlives the call, so an element may open in one piece and close
// in another.
bool CAnswerXmlCheck::readFurther()
{
    for (;;) {
        switch (m_reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!namesAreXmlNames())
                return refuse(QStringLiteral("a name of element %1 is no XML name").arg(m_reader.qualifiedName()));
            if (!attributesAreUnique())
                return refuse(QStringLiteral("element %1 has an attribute or a namespace declaration twice")
                                  .arg(m_reader.qualifiedName()));
            ++m_depth;
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (!namesAreXmlNames())
                return refuse(QStringLiteral("the target of a processing instruction is no XML name"));
            break;
        case QXmlStreamReader::DTD:
            return refuse(QStringLiteral("it declares a document type"));
        case QXmlStreamReader::EndElement:
            // For <a><b/></a> the depth goes 1, 2, 1, 0, as an empty element yields a start and an
            // end token. Returning at 0 leaves what follows the root to the epilogue check.
            if (--m_depth == 0) {
                m_rootEnded = true;
                return true;
            }
            break;
        case QXmlStreamReader::Invalid:
            // Out of bytes: the next piece goes on where this one ended.
            if (m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                return true;
            return refuse(m_reader.errorString());
        case QXmlStreamReader::EndDocument:
            return true;
        default:
            break;
        }
    }
}
