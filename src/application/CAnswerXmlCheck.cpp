#include "CAnswerXmlCheck.h"

#include "CXmlNameRules.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace {
// Up to this size the buffer of the scanned bytes is kept from one answer to
// the next.
constexpr std::size_t KeptScanBuffer = 64 * 1024;
// Up to this many names of a tag are compared with each other one by one;
// beyond, by their hashes.
constexpr qsizetype FewNames = 16;

// Whether the text is white space as XML has it (or empty).
bool isWhiteSpace(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    });
}

// Whether the keys of the items all differ.
template <typename Items, typename Key>
bool allDiffer(const Items &items, Key key)
{
    if (items.size() < FewNames) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            for (qsizetype j = i + 1; j < items.size(); ++j) {
                if (key(items[i]) == key(items[j]))
                    return false;
            }
        }
        return true;
    }
    QSet<decltype(key(items[0]))> seen;
    seen.reserve(items.size());
    for (const auto &item : items) {
        const qsizetype before = seen.size();
        seen.insert(key(item));
        if (seen.size() == before)
            return false;
    }
    return true;
}
} // namespace

void CAnswerXmlCheck::begin()
{
    m_scan.begin();
    if (m_scanned.capacity() > KeptScanBuffer)
        m_scanned.release();
    else
        m_scanned.truncate(0);
    m_outline.begin();
    m_unfinished = QByteArray();
    m_readerWork = 0;
    m_constructGiven = 0;
    m_epilogue.begin();
    m_reason.clear();
    m_scanning = true;
    m_following = true;
    m_malformed = false;
    m_exceeded = false;
    m_rootEnded = false;
    m_depth = 0;
    m_counted = 0;
    m_reopened = 0;
    m_openNames.clear();
    m_textSkipped.clear();
}

void CAnswerXmlCheck::stop()
{
    m_following = false;
}

void CAnswerXmlCheck::finish()
{
    m_following = false;
    if (m_scanned.capacity() > KeptScanBuffer)
        m_scanned.release();
    m_unfinished = QByteArray();
}

bool CAnswerXmlCheck::add(const char *data, std::size_t length)
{
    if (!m_following)
        return true;
    if (m_malformed)
        return false;
    if (m_rootEnded)
        return readEpilogue(data, length);
    if (m_scanning) {
        m_scanned.append(data, length);
        const CAnswerXmlScan::State state = m_scan.read(m_scanned.constData(), m_scanned.size());
        if (m_textSkipped.isEmpty() && !m_scan.textSkippedIn().empty())
            noteTextSkipped(QString::fromStdString(m_scan.textSkippedIn()), m_scan.textSkippedInCData());
        if (state == CAnswerXmlScan::State::Refused)
            return refuseBeyond(m_scan.exceeded());
        if (state == CAnswerXmlScan::State::Reading) {
            if (!m_scan.rootEnded()) {
                m_scanned.truncate(m_scan.forget(m_scanned.data(), m_scanned.size()));
                return true;
            }
            m_rootEnded = true;
            const std::size_t end = m_scan.rootEnd();
            return readEpilogue(m_scanned.constData() + end, m_scanned.size() - end);
        }
        // The reader takes over: what the scan kept reads to it as the
        // content from its start. It goes on counting from what the scan
        // had counted before those bytes, so that none counts twice.
        m_scanning = false;
        m_tally = m_scan.tally();
        m_tally.rewind(m_scan.countsBeforeKept());
        m_counted = m_scan.keptOpenElements();
        m_skippedText = m_scan.skippedText();
        m_reopened = m_skippedText.resumeFromKept();
        m_openNames.clear();
        m_reader.clear();
        m_outline.begin();
        m_outline.continueCount(m_scan.countsBeforeKept().attributeReferences, m_scan.keptOpenElements());
        m_rootEnded = false;
        m_depth = 0;
        const CGrowingBytes content = std::move(m_scanned);
        return readPiece(content.constData(), content.size());
    }
    return readPiece(data, length);
}

bool CAnswerXmlCheck::readPiece(const char *data, std::size_t length)
{
    const std::size_t inRoot = m_outline.read(data, length);
    // The reader never sees an element beyond the bounds.
    if (m_outline.exceeded() != AnswerXmlBounds::Exceeded::None)
        return refuseBeyond(m_outline.exceeded());
    if (giveReader(data, inRoot) && !readFurther())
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

// The reader reads a comment, CDATA section or processing instruction cut
// short again from its start with every piece it is given after it: one
// cut into many small pieces would cost the square of its size. Of such a
// construct it is given the bytes that have arrived once they are at least
// as many as those it has (the first at once), so that it reads each byte
// about twice at most, and finds a fault in the construct as soon as the
// bytes after it are no more than those before. False when nothing was
// given.
bool CAnswerXmlCheck::giveReader(const char *data, std::size_t length)
{
    const std::size_t unfinished = m_outline.unfinished();
    // What the reader has of the construct, when it began before this piece.
    const std::size_t given = unfinished > length ? m_constructGiven : 0;
    const std::size_t lacking = unfinished - given;
    if (lacking > 0 && lacking < given) {
        m_unfinished.append(data, static_cast<qsizetype>(length));
        return false;
    }
    std::size_t handed = length;
    if (m_unfinished.isEmpty()) {
        m_reader.addData(QByteArray(data, static_cast<qsizetype>(length)));
    } else {
        m_unfinished.append(data, static_cast<qsizetype>(length));
        handed = std::size_t(m_unfinished.size());
        m_reader.addData(m_unfinished);
        m_unfinished.clear();
    }
    // The reader reads again what it had of the construct.
    m_readerWork += handed + given;
    m_constructGiven = unfinished;
    return true;
}

bool CAnswerXmlCheck::readEpilogue(const char *data, std::size_t length)
{
    if (!m_epilogue.add(data, length))
        return refuse(m_epilogue.reason());
    // All that may follow the root element carries nothing the SOAP reader
    // reads.
    const CAnswerXmlTally &tally = m_scanning ? m_scan.tally() : m_tally;
    if (tally.idleMarkup() + m_epilogue.constructBytes() > AnswerXmlBounds::MaxIdleMarkup)
        return refuseBeyond(AnswerXmlBounds::Exceeded::IdleMarkup);
    return true;
}

bool CAnswerXmlCheck::refuse(QString reason)
{
    m_malformed = true;
    m_reason = std::move(reason);
    return false;
}

bool CAnswerXmlCheck::refuseBeyond(AnswerXmlBounds::Exceeded exceeded)
{
    using namespace AnswerXmlBounds;
    m_exceeded = true;
    switch (exceeded) {
    case Exceeded::Attributes:
        return refuse(QStringLiteral("has an element of more than %1 attributes").arg(MaxAttributes));
    case Exceeded::AttributeNames:
        return refuse(QStringLiteral("uses more than %1 attribute names").arg(MaxAttributeNames));
    case Exceeded::AttributeLookups:
        return refuse(QStringLiteral("has attributes that cost the reader more than %1 look-ups of their names "
                                     "beyond %2 for each of its elements")
                          .arg(FreeAttributeLookups)
                          .arg(AttributeLookupsPerElement));
    case Exceeded::IdleMarkup:
        return refuse(QStringLiteral("holds more than %1 MiB of comments, processing instructions and CDATA sections "
                                     "of white space")
                          .arg(MaxIdleMarkup >> 20));
    case Exceeded::WhiteSpace:
        return refuse(QStringLiteral("has more white space between its elements than %1 MiB and %2 bytes for each of "
                                     "its elements")
                          .arg(FreeWhiteSpace >> 20)
                          .arg(WhiteSpacePerElement));
    case Exceeded::TagBytes:
        return refuse(QStringLiteral("has a start tag longer than %1 MiB").arg(MaxTagBytes >> 20));
    case Exceeded::AttributeReferences:
        return refuse(QStringLiteral("has more than %1 references in its attribute values")
                          .arg(MaxAttributeReferences));
    case Exceeded::Depth:
    case Exceeded::None:
        break;
    }
    return refuse(QStringLiteral("nests its elements more than %1 deep").arg(MaxDepth));
}

bool CAnswerXmlCheck::tallyElement()
{
    using AnswerXmlBounds::Exceeded;
    if (m_counted > 0) {
        --m_counted;
        return true;
    }
    Exceeded exceeded = Exceeded::None;
    for (const QXmlStreamNamespaceDeclaration &declaration : m_reader.namespaceDeclarations()) {
        const QByteArray name = declaration.prefix().isEmpty() ? QByteArray("xmlns")
                                                               : "xmlns:" + declaration.prefix().toUtf8();
        exceeded = m_tally.addAttribute(std::string_view(name.constData(), std::size_t(name.size())));
        if (exceeded != Exceeded::None)
            return refuseBeyond(exceeded);
    }
    for (const QXmlStreamAttribute &attribute : m_reader.attributes()) {
        const QByteArray name = attribute.qualifiedName().toUtf8();
        exceeded = m_tally.addAttribute(std::string_view(name.constData(), std::size_t(name.size())));
        if (exceeded != Exceeded::None)
            return refuseBeyond(exceeded);
    }
    exceeded = m_tally.addElement();
    return exceeded == Exceeded::None || refuseBeyond(exceeded);
}

bool CAnswerXmlCheck::tallyConstruct(std::size_t bytes, bool idle)
{
    const AnswerXmlBounds::Exceeded exceeded = m_tally.addConstruct(bytes, idle);
    return exceeded == AnswerXmlBounds::Exceeded::None || refuseBeyond(exceeded);
}

QString CAnswerXmlCheck::endReason() const
{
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
        return isNcName(target) && target != QLatin1String("xml");
    }
    if (!isQualifiedName(m_reader.qualifiedName()))
        return false;
    for (const QXmlStreamAttribute &attribute : m_reader.attributes()) {
        if (!isQualifiedName(attribute.qualifiedName()))
            return false;
    }
    for (const QXmlStreamNamespaceDeclaration &declaration : m_reader.namespaceDeclarations()) {
        if (!declaration.prefix().isEmpty() && !isNcName(declaration.prefix()))
            return false;
    }
    return true;
}

bool CAnswerXmlCheck::attributesAreUnique()
{
    const QXmlStreamNamespaceDeclarations declarations = m_reader.namespaceDeclarations();
    if (!allDiffer(declarations, [](const QXmlStreamNamespaceDeclaration &declaration) {
            return declaration.prefix();
        }))
        return false;
    // Two attributes of one namespace and local name, whatever their prefixes.
    return allDiffer(m_reader.attributes(), [](const QXmlStreamAttribute &attribute) {
        return std::pair(attribute.name(), attribute.namespaceUri());
    });
}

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
            if (!tallyElement())
                return false;
            followSkippedText();
            ++m_depth;
            break;
        case QXmlStreamReader::Characters:
            // "<![CDATA[" and "]]>" about it.
            if (!m_reader.isCDATA() && m_reader.isWhitespace()) {
                const AnswerXmlBounds::Exceeded exceeded = m_tally.addWhiteSpace(std::size_t(m_reader.text().size()));
                if (exceeded != AnswerXmlBounds::Exceeded::None)
                    return refuseBeyond(exceeded);
            }
            if (m_reader.isCDATA() && !tallyConstruct(std::size_t(m_reader.text().size()) + 12, isWhiteSpace(m_reader.text())))
                return false;
            followSkippedText();
            break;
        case QXmlStreamReader::Comment:
            if (!tallyConstruct(std::size_t(m_reader.text().size()) + 7, true))
                return false;
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (!namesAreXmlNames())
                return refuse(QStringLiteral("the target of a processing instruction is no XML name"));
            if (!tallyConstruct(std::size_t(m_reader.processingInstructionTarget().size()
                                            + m_reader.processingInstructionData().size()) + 5,
                                true))
                return false;
            break;
        case QXmlStreamReader::DTD:
            return refuse(QStringLiteral("it declares a document type"));
        case QXmlStreamReader::EndElement:
            followSkippedText();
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

void CAnswerXmlCheck::followSkippedText()
{
    switch (m_reader.tokenType()) {
    case QXmlStreamReader::StartElement:
        // The start tags of the elements open when the scan last gave up
        // what it read are read again: what they held is the scan's.
        if (m_reopened > 0) {
            --m_reopened;
        } else if (m_skippedText.elementBegins(m_reader.name().toUtf8().toStdString()) && !m_openNames.isEmpty()) {
            noteTextSkipped(m_openNames.last().name, m_openNames.last().cdata);
        }
        m_openNames.append({m_reader.qualifiedName().toString(), false});
        break;
    case QXmlStreamReader::EndElement:
        m_skippedText.elementEnds();
        if (!m_openNames.isEmpty())
            m_openNames.removeLast();
        break;
    case QXmlStreamReader::Characters: {
        if (m_depth == 0 || m_skippedText.holdsText() || m_openNames.isEmpty())
            break;
        // White space as written: a reference, even to a white space
        // character, is text to gSOAP (the reader says so of it too); a
        // CDATA section of white space is white space to gSOAP.
        const QStringView text = m_reader.text();
        const bool space = m_reader.isCDATA() ? isWhiteSpace(text) : m_reader.isWhitespace();
        if (space)
            break;
        m_openNames.last().cdata = m_reader.isCDATA();
        if (m_skippedText.textMet())
            noteTextSkipped(m_openNames.last().name, m_reader.isCDATA());
        break;
    }
    default:
        break;
    }
}

void CAnswerXmlCheck::noteTextSkipped(const QString &element, bool cdata)
{
    if (!m_textSkipped.isEmpty())
        return;
    m_textSkipped = QStringLiteral("holds %1 directly within %2, an element the console reads field by field: "
                                   "it would pass over the %3")
                        .arg(cdata ? QStringLiteral("a CDATA section") : QStringLiteral("text"), element,
                             cdata ? QStringLiteral("section") : QStringLiteral("text"));
}
