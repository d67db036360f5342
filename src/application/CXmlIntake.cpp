#include "CXmlIntake.h"

#include "CAnswerXmlCheck.h"
#include "CWindows1252Text.h"
#include "CXmlContentOnly.h"
#include "CXmlEscapeWork.h"
#include "CXmlIntakeSource.h"
#include "CXmlNamespaceScope.h"
#include "CXmlTextEncoding.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <optional>

namespace {

// The longest XML declaration looked at for its encoding.
constexpr qsizetype DeclarationLookedAt = 200;

const QRegularExpression &encodingPattern()
{
    static const QRegularExpression pattern(QStringLiteral("encoding\\s*=\\s*(\"([^\"]*)\"|'([^']*)')"));
    return pattern;
}

// Whether the text begins with an XML declaration: "<?xml" and white space.
// "<?xml-stylesheet" or "<?xml\u00ED" begin a processing instruction, whose
// target only begins with "xml" (a name reserved for standards, yet legal):
// it declares no encoding, and the document is UTF-8 as any without a
// declaration or a byte-order mark.
bool beginsWithDeclaration(const QString &start)
{
    static const QLatin1String opening("<?xml");
    if (!start.startsWith(opening) || start.size() == opening.size())
        return false;
    const QChar next = start.at(opening.size());
    return next == QLatin1Char(' ') || next == QLatin1Char('\t') || next == QLatin1Char('\r')
           || next == QLatin1Char('\n');
}

// The encoding the XML declaration at the start of the text names; empty
// when there is none (or it names none).
QString declaredEncoding(const QString &start)
{
    if (!beginsWithDeclaration(start))
        return QString();
    const qsizetype end = start.indexOf(QLatin1String("?>"));
    if (end < 0)
        return QString();
    const QRegularExpressionMatch match = encodingPattern().match(start.left(end));
    if (!match.hasMatch())
        return QString();
    return match.captured(2).isNull() ? match.captured(3) : match.captured(2);
}

// Why a parse that the check let through failed.
QString readFailure(bool brokenOff, const QString &error, int line, int column)
{
    if (brokenOff)
        return QStringLiteral("its read was broken off: the console stops");
    return QStringLiteral("the document is not well-formed XML: %1 (line %2, column %3)")
        .arg(error)
        .arg(line)
        .arg(column);
}

} // namespace

QString CXmlIntake::refusalOfUtf8(const QByteArray &utf8, Bounds bounds)
{
    if (utf8.size() > bounds.bytes)
        return QStringLiteral("the document is larger than %1 KiB").arg(bounds.bytes / 1024);
    CAnswerXmlCheck check;
    check.begin();
    const bool wellFormed = check.add(utf8.constData(), std::size_t(utf8.size()));
    check.finish();
    if (!wellFormed) {
        if (check.exceedsBounds())
            return QStringLiteral("the document ") + check.reason();
        // Entity declarations would let a small text expand into a huge one.
        if (check.reason().contains(QLatin1String("document type")))
            return QStringLiteral("the document declares a document type, which no document the console reads has");
        return QStringLiteral("the document is not well-formed XML: ") + check.reason();
    }
    if (!check.isComplete())
        return QStringLiteral("the document is not well-formed XML (%1)").arg(check.endReason());
    if (check.elements() > bounds.elements)
        return QStringLiteral("the document has more than %1 elements").arg(bounds.elements);
    if (check.attributedElements() > bounds.attributedElements)
        return QStringLiteral("the document has more than %1 elements with attributes").arg(bounds.attributedElements);
    if (check.constructs() > bounds.constructs)
        return QStringLiteral("the document has more than %1 comments, processing instructions and CDATA sections")
            .arg(bounds.constructs);
    if (check.constructBytes() > bounds.constructBytes)
        return QStringLiteral("the document has more than %1 KiB of comments, processing instructions and CDATA "
                              "sections")
            .arg(bounds.constructBytes / 1024);
    if (check.declarations() > bounds.declarations)
        return QStringLiteral("the document has more than %1 namespace declarations").arg(bounds.declarations);
    // Each costs the parse as an element does.
    if (check.nodes() > bounds.elements)
        return QStringLiteral("the document has more than %1 elements, comments, processing instructions, CDATA "
                              "sections and namespace declarations")
            .arg(bounds.elements);
    if (check.declarations() != 0 && CXmlNamespaceScope::work(utf8) > CXmlNamespaceScope::allowed(check.elements()))
        return QStringLiteral("the document has more namespace declarations in scope at its elements than the "
                              "console reads in good time");
    return QString();
}

QByteArray CXmlIntake::asUtf8(const QString &text)
{
    // The text is read already: the encoding its declaration names is
    // no longer its own, and it is read as the UTF-8 it now is.
    QByteArray utf8 = text.toUtf8();
    const QString encoding = declaredEncoding(text.left(DeclarationLookedAt));
    if (!encoding.isEmpty())
        utf8 = CXmlTextEncoding::declaredAsUtf8(utf8);
    return utf8;
}

QString CXmlIntake::refusal(const QString &text, Bounds bounds)
{
    return refusalOfUtf8(asUtf8(text), bounds);
}

bool CXmlIntake::parseChecked(const QByteArray &utf8, Bounds bounds, QDomDocument &document, QString *reason)
{
    QString error;
    int line = 0;
    int column = 0;
    // Read in pieces: a parse on a thread asked to stop ends at the next.
    CXmlIntakeSource source(utf8);
    QXmlStreamReader reader(&source);
    if (document.setContent(&reader, false, &error, &line, &column)) {
        if (bounds.escapeWork == std::numeric_limits<std::size_t>::max()
            || CXmlEscapeWork::of(document) <= bounds.escapeWork)
            return true;
        document = QDomDocument();
        if (reason) {
            *reason = QStringLiteral("the document's texts hold more characters escaped in writing ('<', '&', "
                                     "'>', '\"') than the console writes back in good time");
        }
        return false;
    }
    document = QDomDocument();
    if (reason)
        *reason = readFailure(source.brokenOff(), error, line, column);
    return false;
}

bool CXmlIntake::readUtf8Content(const QByteArray &utf8, Bounds bounds, const StreamRead &read, QString *reason)
{
    const QString refused = refusalOfUtf8(utf8, bounds);
    if (!refused.isEmpty()) {
        if (reason)
            *reason = refused;
        return false;
    }
    // As parseChecked() reads it: in the same pieces, through a reader set
    // as the DOM parse's, so that the tokens are the same.
    CXmlIntakeSource source(CXmlContentOnly::of(utf8));
    QXmlStreamReader reader(&source);
    read(reader);
    while (!reader.atEnd())
        reader.readNext();
    if (!reader.hasError())
        return true;
    if (reason) {
        *reason = readFailure(source.brokenOff(), reader.errorString(), int(reader.lineNumber()),
                              int(reader.columnNumber()));
    }
    return false;
}

bool CXmlIntake::readContent(const QString &text, Bounds bounds, const StreamRead &read, QString *reason)
{
    return readUtf8Content(asUtf8(text), bounds, read, reason);
}

bool CXmlIntake::readContentOfUtf8Text(const QByteArray &bytes, Bounds bounds, const StreamRead &read,
                                       QString *reason)
{
    if (!bytes.isValidUtf8())
        return readContent(QString::fromUtf8(bytes), bounds, read, reason);
    // What asUtf8() makes of the text QString::fromUtf8() gives: the same
    // bytes, but a byte-order mark at the start, and the declaration then
    // naming UTF-8 if it named an encoding. Each of the characters looked
    // at for it takes at most four bytes.
    QByteArray utf8 = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    const QString start = QString::fromUtf8(utf8.left(4 * DeclarationLookedAt)).left(DeclarationLookedAt);
    if (!declaredEncoding(start).isEmpty())
        utf8 = CXmlTextEncoding::declaredAsUtf8(utf8);
    return readUtf8Content(utf8, bounds, read, reason);
}

bool CXmlIntake::parse(const QString &text, Bounds bounds, QDomDocument &document, QString *reason)
{
    return parseText(text, bounds, Markup::Kept, document, reason);
}

bool CXmlIntake::parseContent(const QString &text, Bounds bounds, QDomDocument &document, QString *reason)
{
    return parseText(text, bounds, Markup::ContentOnly, document, reason);
}

bool CXmlIntake::parseText(const QString &text, Bounds bounds, Markup markup, QDomDocument &document,
                           QString *reason)
{
    const QByteArray utf8 = asUtf8(text);
    const QString refused = refusalOfUtf8(utf8, bounds);
    if (!refused.isEmpty()) {
        document = QDomDocument();
        if (reason)
            *reason = refused;
        return false;
    }
    return parseChecked(markup == Markup::ContentOnly ? CXmlContentOnly::of(utf8) : utf8, bounds, document, reason);
}

bool CXmlIntake::parse(const QByteArray &bytes, Bounds bounds, QDomDocument &document, QString *reason)
{
    const auto refuse = [&](const QString &why) {
        document = QDomDocument();
        if (reason)
            *reason = why;
        return false;
    };
    if (bytes.size() > bounds.bytes)
        return refuse(QStringLiteral("the document is larger than %1 KiB").arg(bounds.bytes / 1024));
    // A byte-order mark names the encoding; else the declaration, read as
    // ASCII, which every encoding without a mark the console reads is.
    std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes);
    QString name;
    // Without a mark, UTF-16 by the pattern its first "<" makes; an
    // encoding no superset of ASCII the console cannot read by its name.
    if (!encoding) {
        const CXmlTextEncoding sniffed = CXmlTextEncoding::of(bytes.left(CXmlTextEncoding::BytesLooked));
        if (sniffed.kind() == CXmlTextEncoding::Kind::Unreadable)
            return refuse(QStringLiteral("the document is in %1, which the console cannot read").arg(sniffed.name()));
        if (sniffed.kind() == CXmlTextEncoding::Kind::Utf16LE)
            encoding = QStringConverter::Utf16LE;
        else if (sniffed.kind() == CXmlTextEncoding::Kind::Utf16BE)
            encoding = QStringConverter::Utf16BE;
    }
    if (!encoding) {
        name = declaredEncoding(QString::fromLatin1(bytes.left(DeclarationLookedAt)));
        encoding = name.isEmpty() ? QStringConverter::Utf8 : QStringConverter::encodingForName(name.toLatin1());
    }
    // Windows-1252, which editors on Windows save in, is read as the
    // settings have always read it; Qt's converters do not know it.
    if (!encoding
        && (name.compare(QLatin1String("windows-1252"), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String("cp1252"), Qt::CaseInsensitive) == 0))
        return parse(CWindows1252Text::toUnicode(bytes), bounds, document, reason);
    if (!encoding)
        return refuse(QStringLiteral("the document is in an encoding the console cannot read (%1)").arg(name.left(40)));
    if (*encoding == QStringConverter::Utf8) {
        // Checked as it stands: a byte that is not UTF-8 is refused.
        const QString refused = refusalOfUtf8(bytes, bounds);
        if (!refused.isEmpty())
            return refuse(refused);
        return parseChecked(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes, bounds, document, reason);
    }
    QStringDecoder decoder(*encoding);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return refuse(QStringLiteral("the document is not valid %1 text").arg(QLatin1String(decoder.name())));
    return parse(text, bounds, document, reason);
}
