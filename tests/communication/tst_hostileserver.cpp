#include "AdapterTestServer.h"
#include "CCplInformation.h"
#include "CapturedWarnings.h"
#include "CDateTime.h"
#include "CErrorMessageMap.h"
#include "CMainStatus.h"
#include "CSimCannedBody.h"
#include "CSimDefaultRecord.h"
#include "CSimRawAnswer.h"
#include "CWebServiceProxy.h"
#include "PendrelTestMain.h"
#include "ServerConnections.h"
#include "TestLog.h"
#include "soapsms_USCORE1Soap12Proxy.h"

#include <QElapsedTimer>

#include <memory>
#include <optional>

// The adapter against a misbehaving server, one family of operations at a
// time: a status read (getMainStatus), a list read (getCplList), a document
// read (getErrorMessageMap) and an action (play). Whatever the server does,
// each call ends within the adapter's bounds, never crashes, returns 1 (or
// the code the answer defines) and leaves the caller's records as they were
// unless it returns 0; a call that fails leaves one warning that names its
// operation and what went wrong; and the next call works again.

namespace {

// The adapter's waits in this test: 1 s per wait, 3 s for one message. An
// answer of megabytes that must be read (or refused once its limit is
// passed) gets 30 s per wait: a sanitizer build on a busy machine may need
// more than 10 s to make and carry it, and the point there is the limit
// (and the warning that names it), not the time.
// An answer that arrives whole (its declared length, however broken its
// content) gets 10 s per wait too, and must end in less than half of one: a
// reader that waits for bytes beyond the answer hangs until the time-out.
constexpr int WaitSeconds = 1;
constexpr int VolumeWaitSeconds = 30;
constexpr int WholeAnswerWaitSeconds = 10;

// The most one call may take with the given waits: one message's time-out
// and some slack for the machine.
qint64 boundMs(int waitSeconds)
{
    return (CWebServiceProxy::TRANSFER_TIMEOUT_FACTOR * waitSeconds + 2) * 1000;
}
constexpr qint64 SentinelOffset = 4242;
const int NotAllowedForRole = int(CSimResultCodes::value(SimResult::NotAllowedForRole));

enum class Family { Status, List, Document, Action };

enum class Misbehaviour {
    NotXml,
    Http404,
    Http500,
    SenderFault,
    ReceiverFault,
    WrongElement,
    EmptyBody,
    WrongNumberType,
    UnknownEnumeration,
    NilRecord,
    NilItems,
    EntityDeclaration,
    TooManyItems,
    TooLargeBody,
    HugeText,
    ClosedAfterHeader,
    ClosedMidBody,
    Stall,
    Trickle,
    IdleConnectionClosed,
    ClosedDuringCall,
    ConnectionCloseAlways,
    // Whole answers (their length right) whose XML is broken.
    TruncatedBody,
    UnclosedEnvelope,
    DoubledLessThan,
    MismatchedEndTag,
    UndefinedEntity,
    InvalidUtf8,
    TrailingJunk,
    // A SOAP Fault as an HTTP error status, on a connection the server keeps.
    KeptFaultHttp500,
    KeptFaultHttp400,
    // The server's refusal (a valid answer) held to its end: its declared
    // length or its last chunk, and nothing beyond.
    ShortOfDeclaredLength,
    RestOfLengthLater,
    WhiteSpaceOfLengthLater,
    BytesBeyondLength,
    ChunkedWithoutLastChunk,
    LastChunkLater,
    // The refusal with something after its root element, or a name that
    // is no XML name.
    TrailingElement,
    TrailingTextLater,
    TrailingOpenTag,
    TrailingOpenComment,
    TrailingOpenInstruction,
    TrailingComment,
    AttributeNameAt,
    AttributeNameTilde,
    AttributeNameDollar,
    // A header that leaves the answer without a frame, or names its fault
    // in its own words.
    TwoContentLengths,
    NegativeContentLength,
    ContentLengthOf2To63,
    ChunkedWithContentLength,
    ChunkSizeBeyond64Bits,
    NegativeChunkSize,
    HeaderLineOf10MB,
    HtmlErrorPage,
};

// What happens to the adapter's connection after the call.
enum class Connection {
    Kept,    // the next call goes on the same connection
    Dropped, // the adapter gives it up
    Renewed, // the server closes it: the next call opens a new one
};

// More items than gSOAP reads of a list unless told otherwise.
constexpr int ManyItems = 100001;

bool isVolume(Misbehaviour misbehaviour)
{
    return misbehaviour == Misbehaviour::TooManyItems || misbehaviour == Misbehaviour::TooLargeBody
           || misbehaviour == Misbehaviour::HugeText;
}

// Whether the server's answer arrives whole, its length right: a body, an
// HTTP error page or a SOAP Fault the server sends as it stands.
bool arrivesWhole(Misbehaviour misbehaviour)
{
    switch (misbehaviour) {
    case Misbehaviour::Http404:
    case Misbehaviour::Http500:
    case Misbehaviour::NotXml:
    case Misbehaviour::WrongElement:
    case Misbehaviour::EmptyBody:
    case Misbehaviour::WrongNumberType:
    case Misbehaviour::UnknownEnumeration:
    case Misbehaviour::NilRecord:
    case Misbehaviour::NilItems:
    case Misbehaviour::EntityDeclaration:
    case Misbehaviour::TooManyItems:
    case Misbehaviour::TooLargeBody:
    case Misbehaviour::HugeText:
    case Misbehaviour::TruncatedBody:
    case Misbehaviour::UnclosedEnvelope:
    case Misbehaviour::DoubledLessThan:
    case Misbehaviour::MismatchedEndTag:
    case Misbehaviour::UndefinedEntity:
    case Misbehaviour::InvalidUtf8:
    case Misbehaviour::TrailingJunk:
    case Misbehaviour::KeptFaultHttp500:
    case Misbehaviour::KeptFaultHttp400:
    case Misbehaviour::TrailingElement:
    case Misbehaviour::TrailingOpenTag:
    case Misbehaviour::TrailingOpenComment:
    case Misbehaviour::TrailingOpenInstruction:
    case Misbehaviour::TrailingComment:
    case Misbehaviour::AttributeNameAt:
    case Misbehaviour::AttributeNameTilde:
    case Misbehaviour::AttributeNameDollar:
    case Misbehaviour::TwoContentLengths:
    case Misbehaviour::NegativeContentLength:
    case Misbehaviour::ContentLengthOf2To63:
    case Misbehaviour::ChunkedWithContentLength:
    case Misbehaviour::ChunkSizeBeyond64Bits:
    case Misbehaviour::NegativeChunkSize:
    case Misbehaviour::HeaderLineOf10MB:
    case Misbehaviour::HtmlErrorPage:
        return true;
    default:
        return false;
    }
}

// The adapter's wait, and the most the call may take with it.
struct Timing
{
    int waitSeconds;
    qint64 boundMs;
};

// Where each family's answer carries what a misbehaviour spoils. An empty
// name: the family's answer has no such place, and the spoiled part takes
// the place of the result or of an element the schema does not know.
struct FamilyAnswer
{
    std::string operation;
    std::string recordElement; // a nillable record or list
    std::vector<std::string> enumerationPath; // an enumeration value
    std::vector<std::string> textPath; // a text value
    std::string itemElement; // the list's item, or a nested record
    std::string itemXml; // one valid list item
};

FamilyAnswer answerOf(Family family)
{
    switch (family) {
    case Family::Status:
        return {"GetMainStatus", "status", {"status", "PlayerState"}, {"status", "AuditoriumName"},
            "CurrentUser", ""};
    case Family::List:
        return {"GetCplList", "list", {"list", "CplInformation", "State"},
            {"list", "CplInformation", "Title"}, "CplInformation",
            CSimDefaultRecord::withField(
                CSimDefaultRecord::withField(CSimDefaultRecord::listItem("CplInformation"), "Id",
                                             "<ns1:Id>urn:uuid:1</ns1:Id>"),
                "Title", "<ns1:Title>t</ns1:Title>")};
    case Family::Document:
        return {"GetErrorMessageMap", "", {}, {"data"}, "", ""};
    case Family::Action:
        return {"Play", "", {}, {}, "", ""};
    }
    return {};
}

std::string element(const std::string &name, const std::string &content, const char *attributes = "")
{
    return "<ns1:" + name + attributes + ">" + content + "</ns1:" + name + ">";
}

// The answer with the result 0 and `content` after it.
std::string answerWith(const std::string &operation, const std::string &content)
{
    return CSimCannedBody::response(operation, CSimCannedBody::resultElement(operation, 0) + content);
}

// `value` at the end of the path, or in an unknown element.
std::string valueIn(
    const FamilyAnswer &answer, const std::vector<std::string> &path, const std::string &value)
{
    if (path.empty())
        return answerWith(answer.operation, element("Unexpected", value));
    return CSimCannedBody::valueAt(answer.operation, path, value);
}

// The server's refusal of the request: a whole, valid answer that each
// family returns as it stands, whatever its records.
constexpr unsigned int Refused = 10900;
std::string refusal(const FamilyAnswer &answer)
{
    return CSimCannedBody::response(answer.operation, CSimCannedBody::resultElement(answer.operation, Refused));
}

// The refusal with an attribute on its response element.
std::string refusalWithAttribute(const FamilyAnswer &answer, const std::string &attribute)
{
    std::string body = refusal(answer);
    const std::string start = "<ns1:" + answer.operation + "Response";
    return body.insert(body.find(start) + start.size(), " " + attribute);
}

// How long a server that writes an answer in two pieces waits between them.
constexpr int LaterMs = 200;
// How long a server holds a connection open after an answer it wrote whole:
// longer than a call refused at once may take.
constexpr int KeptOpenMs = 2500;

// The misbehaviours that write the refusal's HTTP answer in pieces of their
// own (none for the others).
std::optional<CSimFault> piecesOf(const FamilyAnswer &answer, Misbehaviour misbehaviour)
{
    const std::string body = refusal(answer);
    const auto declaring = [&body](std::size_t length) { return CSimRawAnswer::soapHeader(length) + body; };
    const std::string chunked = CSimRawAnswer::chunkedSoapHeader() + CSimRawAnswer::chunk(body);
    const std::string soapType = "Content-Type: application/soap+xml; charset=utf-8";
    const auto length = [](std::size_t value) { return "Content-Length: " + std::to_string(value); };
    const auto withFields = [&](std::vector<std::string> fields, const std::string &content) {
        fields.insert(fields.begin(), soapType);
        return CSimFault::rawPieces({CSimRawAnswer::header(fields) + content}, 0);
    };
    // The same, the connection then held open by the server (a byte more
    // comes later): the adapter closes it without waiting for the server.
    const auto keptOpenWithFields = [&](std::vector<std::string> fields, const std::string &content) {
        CSimFault fault = withFields(std::move(fields), content);
        fault.pieces.push_back(" ");
        fault.milliseconds = KeptOpenMs;
        return fault;
    };
    const std::string htmlPage = "<!DOCTYPE html>\n<html><head><title>500 Internal Server Error</title></head>"
                                 "<body><h1>Internal Server Error</h1></body></html>";
    switch (misbehaviour) {
    case Misbehaviour::ShortOfDeclaredLength:
        return CSimFault::rawPieces({declaring(body.size() + 100)}, 0);
    case Misbehaviour::RestOfLengthLater:
        return CSimFault::rawPieces({declaring(body.size() + 7), "<junk/>"}, LaterMs);
    case Misbehaviour::WhiteSpaceOfLengthLater:
        return CSimFault::rawPieces({declaring(body.size() + 2), "\r\n"}, LaterMs);
    case Misbehaviour::BytesBeyondLength:
        return CSimFault::rawPieces({declaring(body.size()) + "<junk/>"}, 0);
    case Misbehaviour::ChunkedWithoutLastChunk:
        return CSimFault::rawPieces({chunked}, 0);
    case Misbehaviour::LastChunkLater:
        return CSimFault::rawPieces({chunked, CSimRawAnswer::lastChunk()}, LaterMs);
    case Misbehaviour::TrailingTextLater:
        return CSimFault::rawPieces({declaring(body.size() + 4), "junk"}, LaterMs);
    // The later length is longer: bytes that never come.
    case Misbehaviour::TwoContentLengths:
        return keptOpenWithFields({length(body.size()), length(body.size() + 100)}, body);
    case Misbehaviour::NegativeContentLength:
        return keptOpenWithFields({"Content-Length: -1"}, body);
    case Misbehaviour::ContentLengthOf2To63:
        return keptOpenWithFields({"Content-Length: 9223372036854775808"}, body);
    case Misbehaviour::ChunkedWithContentLength:
        return withFields({length(body.size()), "Transfer-Encoding: chunked"},
            CSimRawAnswer::chunk(body) + CSimRawAnswer::lastChunk());
    case Misbehaviour::ChunkSizeBeyond64Bits:
        return withFields({"Transfer-Encoding: chunked"}, "ffffffffffffffffff\r\n" + body);
    case Misbehaviour::NegativeChunkSize:
        return withFields({"Transfer-Encoding: chunked"}, "-1\r\n" + body);
    case Misbehaviour::HeaderLineOf10MB:
        return withFields({"X-Padding: " + std::string(10 * 1000 * 1000, 'p'), length(body.size())}, body);
    case Misbehaviour::HtmlErrorPage:
        return CSimFault::rawPieces({CSimRawAnswer::header({"Content-Type: text/html; charset=utf-8",
                                                              length(htmlPage.size())},
                                         500)
                                     + htmlPage},
            0);
    default:
        return std::nullopt;
    }
}

// The answer of a misbehaviour that is a body (empty for the others).
std::string spoiledBody(const FamilyAnswer &answer, Misbehaviour misbehaviour)
{
    const std::string &op = answer.operation;
    const std::string nil = " xsi:nil=\"true\"";
    switch (misbehaviour) {
    case Misbehaviour::NotXml:
        return "This is not XML: the server's front end answered in plain text.";
    case Misbehaviour::WrongElement:
        return CSimCannedBody::wrongElement(op);
    case Misbehaviour::EmptyBody:
        return CSimCannedBody::envelope("");
    case Misbehaviour::WrongNumberType:
        return CSimCannedBody::response(op, element(op + "Result", "zero"));
    case Misbehaviour::UnknownEnumeration:
        if (answer.enumerationPath.empty())
            return CSimCannedBody::response(op, element(op + "Result", "Success"));
        // In a whole list item: what is judged is the value alone.
        if (!answer.itemXml.empty())
            return answerWith(op, element(answer.recordElement,
                                          CSimDefaultRecord::withField(answer.itemXml, answer.enumerationPath.back(),
                                                                       element(answer.enumerationPath.back(), "Dancing"))));
        return CSimCannedBody::valueAt(op, answer.enumerationPath, "Dancing");
    case Misbehaviour::NilRecord:
        if (answer.recordElement.empty())
            return CSimCannedBody::response(op, element(op + "Result", "", nil.c_str()));
        return CSimCannedBody::nilRecord(op, answer.recordElement);
    case Misbehaviour::NilItems:
        if (answer.itemElement.empty())
            return answerWith(op, element("Unexpected", element("Item", "", nil.c_str())));
        // The status's record fields are its items: a whole status, each of
        // them nil.
        if (answer.itemXml.empty())
            return answerWith(op, CSimDefaultRecord::of(op, answer.recordElement));
        return CSimCannedBody::nilListItems(
            op, answer.recordElement, answer.itemElement, answer.itemXml.empty() ? 1 : 3);
    case Misbehaviour::EntityDeclaration: {
        std::string body = valueIn(answer, answer.textPath, "&big;");
        const std::string declaration
            = "<!DOCTYPE SOAP-ENV:Envelope [<!ENTITY small \"xxxxxxxxxxxxxxxx\">"
              "<!ENTITY big \"&small;&small;&small;&small;&small;&small;&small;\">]>";
        return body.insert(body.find("?>") + 2, declaration);
    }
    case Misbehaviour::TooManyItems:
        if (answer.itemXml.empty())
            return CSimCannedBody::hugeList(op, "Unexpected", "<ns1:Item/>", ManyItems);
        // Short items: nil ones.
        return CSimCannedBody::nilListItems(op, answer.recordElement, answer.itemElement, ManyItems);
    case Misbehaviour::TooLargeBody:
        return valueIn(answer, answer.textPath, std::string(CWebServiceProxy::MAX_MESSAGE_SIZE + 1024, 'x'));
    case Misbehaviour::HugeText:
        return valueIn(answer, answer.textPath, std::string(10 * 1000 * 1000, 'x'));
    case Misbehaviour::TruncatedBody: {
        const std::string whole = answerWith(op, "");
        return whole.substr(0, whole.size() / 2);
    }
    case Misbehaviour::UnclosedEnvelope: {
        std::string body = answerWith(op, "");
        return body.erase(body.rfind("</SOAP-ENV:Envelope>"));
    }
    case Misbehaviour::DoubledLessThan:
        return valueIn(answer, answer.textPath, "a<<b");
    case Misbehaviour::MismatchedEndTag: {
        // The text's element (or an unknown one) ends with another name.
        const std::string leaf = answer.textPath.empty() ? "Unexpected" : answer.textPath.back();
        std::string body = valueIn(answer, answer.textPath, "text");
        const std::string endTag = "</ns1:" + leaf + ">";
        return body.replace(body.find(endTag), endTag.size(), "</ns1:Other" + leaf + ">");
    }
    case Misbehaviour::UndefinedEntity:
        return valueIn(answer, answer.textPath, "a&bogus;b");
    case Misbehaviour::InvalidUtf8:
        return valueIn(answer, answer.textPath, "a\xC3\x28" "b");
    case Misbehaviour::TrailingJunk:
        return answerWith(op, "") + "junk";
    case Misbehaviour::TrailingElement:
        return refusal(answer) + "<junk";
    case Misbehaviour::TrailingOpenTag:
        return refusal(answer) + "<n";
    case Misbehaviour::TrailingOpenComment:
        return refusal(answer) + "<!--";
    case Misbehaviour::TrailingOpenInstruction:
        return refusal(answer) + "<?pi";
    case Misbehaviour::TrailingComment:
        return refusal(answer) + "<!-- after the answer -->\r\n";
    case Misbehaviour::AttributeNameAt:
        return refusalWithAttribute(answer, "@x=\"1\"");
    case Misbehaviour::AttributeNameTilde:
        return refusalWithAttribute(answer, "~x=\"1\"");
    case Misbehaviour::AttributeNameDollar:
        return refusalWithAttribute(answer, "$x=\"1\"");
    default:
        return std::string();
    }
}

// Whether the answer is refused as soon as its header (or the first bytes
// after it) arrives: the call ends at once, its connection closed without
// waiting for the server to close it too (gSOAP's own close would wait up
// to 5 s for the server's close alert).
bool refusedAtOnce(Misbehaviour misbehaviour)
{
    switch (misbehaviour) {
    case Misbehaviour::TwoContentLengths:
    case Misbehaviour::NegativeContentLength:
    case Misbehaviour::ContentLengthOf2To63:
    case Misbehaviour::ChunkSizeBeyond64Bits:
    case Misbehaviour::NegativeChunkSize:
    case Misbehaviour::HeaderLineOf10MB:
    case Misbehaviour::HtmlErrorPage:
        return true;
    default:
        return false;
    }
}
constexpr qint64 RefusedAtOnceMs = 2000;
static_assert(KeptOpenMs > RefusedAtOnceMs, "a wait for the server's close outlasts the bound");

Timing timingFor(Misbehaviour misbehaviour, bool arrivesWhole)
{
    if (refusedAtOnce(misbehaviour))
        return {WholeAnswerWaitSeconds, RefusedAtOnceMs};
    if (isVolume(misbehaviour))
        return {VolumeWaitSeconds, boundMs(VolumeWaitSeconds)};
    if (arrivesWhole)
        return {WholeAnswerWaitSeconds, WholeAnswerWaitSeconds * 1000 / 2};
    return {WaitSeconds, boundMs(WaitSeconds)};
}

// What the warning of a failed call says went wrong.
QString reasonOf(Family family, Misbehaviour misbehaviour)
{
    // The error document is read after the answer: its reader refuses it.
    const QString documentRefused = QStringLiteral(
        "a document for ErrorsDefinition from CWebServiceProxy::getErrorMessageMap() was refused - Error: ");
    const QString documentLacking
        = QStringLiteral("the answer has no whole record at GetErrorMessageMapResponse (it lacks data)");
    switch (misbehaviour) {
    case Misbehaviour::NotXml:
        return QStringLiteral("not well-formed XML: Start tag expected");
    case Misbehaviour::Http404:
        return QStringLiteral("HTTP 404");
    case Misbehaviour::Http500:
        return QStringLiteral("HTTP 500");
    case Misbehaviour::SenderFault:
    case Misbehaviour::KeptFaultHttp400:
        return QStringLiteral("SOAP Fault (Sender)");
    case Misbehaviour::ReceiverFault:
    case Misbehaviour::KeptFaultHttp500:
        return QStringLiteral("SOAP Fault (Receiver)");
    case Misbehaviour::WrongElement:
        return QStringLiteral("the answer's Body holds ns1:Unexpected%1Answer instead of the %1Response")
            .arg(QString::fromStdString(answerOf(family).operation));
    case Misbehaviour::EmptyBody:
        return QStringLiteral("the answer's Body holds no response");
    case Misbehaviour::WrongNumberType:
    case Misbehaviour::UnknownEnumeration:
        return QStringLiteral("invalid value");
    case Misbehaviour::NilRecord:
        return family == Family::Status ? QStringLiteral("the answer has no status record (it is nil)")
                                        : QStringLiteral("empty value provided where a value is required in element");
    // The answer holds no document text: it is no whole answer.
    case Misbehaviour::NilItems:
        return documentLacking;
    case Misbehaviour::EntityDeclaration:
        return QStringLiteral("the answer declares a document type");
    case Misbehaviour::TooManyItems:
        if (family == Family::Status)
            return QStringLiteral("the answer has no status record");
        return documentLacking;
    case Misbehaviour::TooLargeBody:
        // The list's own limit is larger: its text is refused instead.
        return family == Family::List ? QStringLiteral("content length violation in element 'ns1:Title'")
                                      : QStringLiteral("the answer is larger than 64 MiB");
    case Misbehaviour::HugeText:
        return QStringLiteral("content length violation in element");
    case Misbehaviour::ClosedAfterHeader:
    case Misbehaviour::ClosedMidBody:
        return QStringLiteral("the server closed the connection within the answer");
    case Misbehaviour::Stall:
        return QStringLiteral("no answer within 1 s");
    case Misbehaviour::Trickle:
        return QStringLiteral("the answer did not arrive whole within 3 s");
    case Misbehaviour::ClosedDuringCall:
        return QStringLiteral("the server closed the connection without answering");
    case Misbehaviour::TruncatedBody:
    case Misbehaviour::UnclosedEnvelope:
        return QStringLiteral("not well-formed XML (it ends within its");
    case Misbehaviour::DoubledLessThan:
        return QStringLiteral("not well-formed XML: ");
    case Misbehaviour::MismatchedEndTag:
        return QStringLiteral("not well-formed XML: Opening and ending tag mismatch");
    case Misbehaviour::UndefinedEntity:
        return QStringLiteral("not well-formed XML: Entity 'bogus' not declared");
    case Misbehaviour::InvalidUtf8:
        return QStringLiteral("not well-formed XML: ");
    case Misbehaviour::TrailingJunk:
        return QStringLiteral("not well-formed XML: text after the root element");
    case Misbehaviour::ShortOfDeclaredLength:
        return QStringLiteral("the answer ended before its declared length");
    case Misbehaviour::ChunkedWithoutLastChunk:
        return QStringLiteral("the answer ended before its last chunk");
    case Misbehaviour::RestOfLengthLater:
    case Misbehaviour::TrailingElement:
    case Misbehaviour::TrailingTextLater:
    case Misbehaviour::TrailingOpenTag:
    case Misbehaviour::TrailingOpenComment:
    case Misbehaviour::TrailingOpenInstruction:
    case Misbehaviour::AttributeNameAt:
    case Misbehaviour::AttributeNameTilde:
    case Misbehaviour::AttributeNameDollar:
        return QStringLiteral("not well-formed XML");
    case Misbehaviour::TwoContentLengths:
    {
        const std::size_t first = refusal(answerOf(family)).size();
        return QStringLiteral("the answer declares two different lengths (Content-Length: %1 and %2)")
            .arg(first)
            .arg(first + 100);
    }
    case Misbehaviour::NegativeContentLength:
        return QStringLiteral("the answer declares an invalid length (Content-Length: -1)");
    case Misbehaviour::ContentLengthOf2To63:
        return QStringLiteral("the answer is larger than %1 MiB: its body has 9223372036854775808 bytes")
            .arg(family == Family::List ? 1024 : 64);
    case Misbehaviour::ChunkSizeBeyond64Bits:
    case Misbehaviour::NegativeChunkSize:
        return QStringLiteral("the answer has an invalid chunk size");
    case Misbehaviour::HeaderLineOf10MB:
        return QStringLiteral("the answer's header is too long");
    case Misbehaviour::HtmlErrorPage:
        return QStringLiteral("the server answered HTTP 500 with an HTML page");
    // Answered as the server's refusal: no failure to name.
    case Misbehaviour::WhiteSpaceOfLengthLater:
    case Misbehaviour::BytesBeyondLength:
    case Misbehaviour::LastChunkLater:
    case Misbehaviour::TrailingComment:
    case Misbehaviour::IdleConnectionClosed:
    case Misbehaviour::ConnectionCloseAlways:
    case Misbehaviour::ChunkedWithContentLength:
        return QString();
    }
    return QString();
}

// The fault of a misbehaviour that acts on the transport or the status line.
CSimFault transportFault(Misbehaviour misbehaviour)
{
    switch (misbehaviour) {
    case Misbehaviour::Http404:
        return CSimFault::httpStatusOnly(404);
    case Misbehaviour::Http500:
        return CSimFault::httpStatusOnly(500);
    case Misbehaviour::SenderFault:
        return CSimFault::soapFault(true);
    case Misbehaviour::ReceiverFault:
        return CSimFault::soapFault(false);
    case Misbehaviour::ClosedAfterHeader:
        return CSimFault::closeAfterHeader(0);
    case Misbehaviour::ClosedMidBody:
        return CSimFault::closeAfterHeader(120);
    case Misbehaviour::Stall:
        return CSimFault::noAnswer();
    case Misbehaviour::Trickle:
        return CSimFault::trickle(20);
    case Misbehaviour::ClosedDuringCall:
        return CSimFault::closeBeforeAnswer();
    case Misbehaviour::ConnectionCloseAlways:
        return CSimFault::connectionClose();
    case Misbehaviour::KeptFaultHttp500:
        return CSimFault::rawBody(500, CSimCannedBody::fault(false, "The server failed"));
    case Misbehaviour::KeptFaultHttp400:
        return CSimFault::rawBody(400, CSimCannedBody::fault(true, "No such operation"));
    default:
        return CSimFault::delay(0);
    }
}

// The records of one call, filled with sentinels before it.
struct Records
{
    Records()
    {
        status.setAuditoriumName(QStringLiteral("before"));
        status.setPlayerState(PlayerState::Paused);
        status.setLocalTime(17);
        CCplInfo cpl;
        cpl.setId(QStringLiteral("before"));
        cpls.addCpl(&cpl);
        errors.addErrorInfo(42, QStringLiteral("before"));
    }

    // Whether the family's records still hold the sentinels.
    bool untouched(Family family)
    {
        Records before;
        switch (family) {
        case Family::Status:
            return status.toJsonVariantMap() == before.status.toJsonVariantMap();
        case Family::List:
            return cpls.toJsonVariantMap() == before.cpls.toJsonVariantMap();
        case Family::Document:
            return errors.toJsonVariantMap() == before.errors.toJsonVariantMap();
        case Family::Action:
            return true;
        }
        return false;
    }

    int call(CWebServiceProxy &adapter, Family family)
    {
        switch (family) {
        case Family::Status:
            return adapter.getMainStatus(&status);
        case Family::List:
            return adapter.getCplList(&cpls);
        case Family::Document:
            return adapter.getErrorMessageMap(errors);
        case Family::Action:
            return adapter.play();
        }
        return -1;
    }

    CMainStatus status;
    CCplInformation cpls;
    CErrorMessageMap errors;
};

} // namespace

Q_DECLARE_METATYPE(Family)
Q_DECLARE_METATYPE(Misbehaviour)
Q_DECLARE_METATYPE(Connection)

class TestHostileServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(AdapterTestServer::startForTestCase(m_env));
    }

    void cleanupTestCase() { m_env.reset(); }

    void misbehavingServer_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<Misbehaviour>("misbehaviour");
        // What the call returns; on 0 the records hold what the answer said.
        QTest::addColumn<int>("expected");
        QTest::addColumn<Connection>("connection");
        // Whether the answer arrives whole: no wait for more bytes.
        QTest::addColumn<bool>("arrivesWhole");
        // What the warning of a failed call says went wrong.
        QTest::addColumn<QString>("reason");

        const std::vector<std::pair<Family, const char *>> families = {{Family::Status, "status read"},
            {Family::List, "list read"}, {Family::Document, "document read"}, {Family::Action, "action"}};
        for (const auto &[family, familyName] : families) {
            const bool hasList = family == Family::List;
            const bool hasText = family != Family::Action;
            const bool readsDocument = family == Family::Document;
            // A normal answer: the monitoring user may read, not play.
            const int answered = family == Family::Action ? NotAllowedForRole : 0;
            // A failed call drops the connection unless told otherwise: a
            // reader failure (the answer arrived whole, but the document it
            // should carry could not be read) or an HTTP answer that ended
            // cleanly keeps it.
            const auto row = [&](const char *name, Misbehaviour misbehaviour, int expected,
                                 std::optional<Connection> connection = std::nullopt) {
                QTest::addRow("%s: %s", familyName, name)
                    << family << misbehaviour << expected
                    << connection.value_or(expected == 1 ? Connection::Dropped : Connection::Kept)
                    << arrivesWhole(misbehaviour) << reasonOf(family, misbehaviour);
            };
            const Connection kept = Connection::Kept;
            row("HTTP 200, not XML", Misbehaviour::NotXml, 1);
            // gSOAP itself gives up a connection on an HTTP error status.
            row("HTTP 404 without SOAP", Misbehaviour::Http404, 1);
            row("HTTP 500 without SOAP", Misbehaviour::Http500, 1, kept);
            row("SOAP Fault, Sender", Misbehaviour::SenderFault, 1);
            row("SOAP Fault, Receiver", Misbehaviour::ReceiverFault, 1);
            row("wrong response element", Misbehaviour::WrongElement, 1);
            row("empty Body", Misbehaviour::EmptyBody, 1);
            row("text in a number", Misbehaviour::WrongNumberType, 1);
            // A composition's state that a later server added is read as
            // unknown; the main status's player state stays refused.
            row("unknown enumeration name", Misbehaviour::UnknownEnumeration, hasList ? 0 : 1);
            // A nil list is an empty one: 0, nothing converted. A nil main
            // status leaves the console nothing to show: a failed read. A
            // nil result is no result; a document-less answer is unreadable.
            row("nil record", Misbehaviour::NilRecord, hasList ? 0 : 1);
            // Nil items are skipped; the action ignores what it does not
            // know; an answer without its document is a broken one.
            row("nil items", Misbehaviour::NilItems, readsDocument ? 1 : 0);
            row("entity declaration", Misbehaviour::EntityDeclaration, 1);
            // A list is read however long; the status answer's items stand
            // in place of its record.
            row("list of 100 001 items", Misbehaviour::TooManyItems,
                readsDocument || family == Family::Status ? 1 : 0);
            row("body above the size limit", Misbehaviour::TooLargeBody, 1);
            row("10 MB text field", Misbehaviour::HugeText, hasText ? 1 : 0);
            row("closed after the header", Misbehaviour::ClosedAfterHeader, 1);
            row("closed mid-body", Misbehaviour::ClosedMidBody, 1);
            row("stall", Misbehaviour::Stall, 1);
            row("trickle", Misbehaviour::Trickle, 1);
            // The adapter opens a new connection and the session goes on.
            row("idle connection closed between calls", Misbehaviour::IdleConnectionClosed, answered,
                Connection::Renewed);
            row("connection closed during the call", Misbehaviour::ClosedDuringCall, 1);
            row("Connection: close on every answer", Misbehaviour::ConnectionCloseAlways, answered,
                Connection::Renewed);
            // The answer is complete once its length has arrived: broken XML
            // fails at once, however the reader would go on.
            row("body cut short, its length right", Misbehaviour::TruncatedBody, 1);
            row("envelope never closed", Misbehaviour::UnclosedEnvelope, 1);
            row("text holding <<", Misbehaviour::DoubledLessThan, 1);
            row("mismatched end tag", Misbehaviour::MismatchedEndTag, 1);
            row("undefined entity", Misbehaviour::UndefinedEntity, 1);
            row("text not UTF-8", Misbehaviour::InvalidUtf8, 1);
            row("text after the envelope", Misbehaviour::TrailingJunk, 1);
            row("SOAP Fault in HTTP 500, connection kept", Misbehaviour::KeptFaultHttp500, 1, kept);
            row("SOAP Fault in HTTP 400, connection kept", Misbehaviour::KeptFaultHttp400, 1, kept);
            // An answer counts once its declared length or its last chunk
            // has arrived; the connection is given up when it ends early or
            // bytes follow its end.
            const int refused = int(Refused);
            row("answer short of its declared length", Misbehaviour::ShortOfDeclaredLength, 1);
            row("rest of the declared length later, an element", Misbehaviour::RestOfLengthLater, 1);
            row("rest of the declared length later, white space", Misbehaviour::WhiteSpaceOfLengthLater, refused);
            row("bytes beyond the declared length", Misbehaviour::BytesBeyondLength, refused, Connection::Dropped);
            row("chunked without its last chunk", Misbehaviour::ChunkedWithoutLastChunk, 1);
            row("last chunk later", Misbehaviour::LastChunkLater, refused);
            // After the root element: the same verdict however the answer
            // was cut; names are XML names.
            row("element after the root, left open", Misbehaviour::TrailingElement, 1);
            row("text after the root, written later", Misbehaviour::TrailingTextLater, 1);
            row("<n after the root", Misbehaviour::TrailingOpenTag, 1);
            row("comment left open after the root", Misbehaviour::TrailingOpenComment, 1);
            row("processing instruction left open after the root", Misbehaviour::TrailingOpenInstruction, 1);
            row("comment after the root", Misbehaviour::TrailingComment, refused);
            row("attribute name starting with @", Misbehaviour::AttributeNameAt, 1);
            row("attribute name starting with ~", Misbehaviour::AttributeNameTilde, 1);
            row("attribute name starting with $", Misbehaviour::AttributeNameDollar, 1);
            // A header the answer cannot be framed by is refused at once,
            // and its connection closed without waiting on the server; one
            // that is chunked and declares a length is read as chunked, but
            // its connection is not used again.
            row("two different Content-Length fields", Misbehaviour::TwoContentLengths, 1);
            row("Content-Length -1", Misbehaviour::NegativeContentLength, 1);
            row("Content-Length 2^63", Misbehaviour::ContentLengthOf2To63, 1);
            row("chunked with a Content-Length", Misbehaviour::ChunkedWithContentLength, refused,
                Connection::Dropped);
            row("chunk size beyond 64 bits", Misbehaviour::ChunkSizeBeyond64Bits, 1);
            row("chunk size -1", Misbehaviour::NegativeChunkSize, 1);
            row("header line of 10 MB", Misbehaviour::HeaderLineOf10MB, 1);
            row("HTTP 500 with an HTML page", Misbehaviour::HtmlErrorPage, 1);
        }
    }

    void misbehavingServer()
    {
        QFETCH(Family, family);
        QFETCH(Misbehaviour, misbehaviour);
        QFETCH(int, expected);
        QFETCH(Connection, connection);
        QFETCH(bool, arrivesWhole);
        QFETCH(QString, reason);
        CSimulator &sim = m_env->sim;
        sim.faults().clear();
        auto adapter = m_env->adapter();
        QVERIFY(adapter->isLoggedIn());
        const Timing timing = timingFor(misbehaviour, arrivesWhole);
        adapter->setTimeOut(timing.waitSeconds, timing.waitSeconds);
        const FamilyAnswer answer = answerOf(family);
        const std::string body = spoiledBody(answer, misbehaviour);
        const std::optional<CSimFault> pieces = piecesOf(answer, misbehaviour);
        if (pieces)
            QVERIFY(sim.faults().add(answer.operation, *pieces));
        else if (!body.empty())
            QVERIFY(sim.faults().add(answer.operation, CSimFault::rawBody(body)));
        else if (misbehaviour == Misbehaviour::ConnectionCloseAlways)
            sim.faults().addForAny(transportFault(misbehaviour), 0);
        else if (misbehaviour == Misbehaviour::IdleConnectionClosed)
            QVERIFY(dropIdleConnections(sim));
        else
            QVERIFY(sim.faults().add(answer.operation, transportFault(misbehaviour)));
        CDateTime::setProjectorTimeZoneOffsetInSeconds(SentinelOffset);
        const int connectionsBefore = sim.acceptedConnections();

        Records records;
        PendrelTest::CapturedWarnings captured;
        QElapsedTimer timer;
        timer.start();
        const int result = records.call(*adapter, family);
        const qint64 elapsed = timer.elapsed();
        const QStringList warnings = captured.take();

        QCOMPARE(result, expected);
        QVERIFY2(elapsed < timing.boundMs, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
        // One warning for a failure, naming the operation and the reason.
        QVERIFY2(warnings.size() == (result == 1 ? 1 : 0), qPrintable(warnings.join(QLatin1Char('\n'))));
        if (result == 1) {
            QVERIFY2(warnings.first().contains(QString::fromStdString(answer.operation), Qt::CaseInsensitive),
                     qPrintable(warnings.first()));
            QVERIFY2(warnings.first().contains(reason), qPrintable(warnings.first()));
        }
        // A read that frees its answer holds no list blocks of a read that
        // broke off, nor a look-aside buffer grown by a long text, until the
        // next request.
        if ((family == Family::Status || family == Family::List) && adapter->soapProxy()) {
            QVERIFY(!adapter->soapProxy()->soap->blist);
            QVERIFY(adapter->soapProxy()->soap->lablen <= 64 * 1024);
        }
        if (result != 0 || misbehaviour == Misbehaviour::NilRecord) {
            QVERIFY(records.untouched(family));
            QCOMPARE(CDateTime::getProjectorTimeZoneOffsetInSeconds(), SentinelOffset);
        }
        if (misbehaviour == Misbehaviour::ConnectionCloseAlways) {
            // Each answer closes its connection: each call opens a new one.
            QCOMPARE(records.call(*adapter, family), expected);
            QCOMPARE(records.call(*adapter, family), expected);
            QVERIFY(sim.acceptedConnections() >= connectionsBefore + 2);
        }

        // The adapter recovers: once the server has let go of the broken
        // connection (and so of the session on it), the next call is
        // answered normally.
        sim.faults().clear();
        if (connection == Connection::Dropped)
            QVERIFY(waitForConnectionsToEnd(sim));
        Records next;
        QCOMPARE(next.call(*adapter, family), family == Family::Action ? NotAllowedForRole : 0);
        if (connection == Connection::Kept)
            QCOMPARE(sim.acceptedConnections(), connectionsBefore);
        // A connection given up is not used again: the next call opened one.
        if (connection == Connection::Dropped)
            QVERIFY(sim.acceptedConnections() > connectionsBefore);
    }

private:
    std::unique_ptr<AdapterTestServer> m_env;
};

PENDREL_TEST_MAIN(TestHostileServer)
#include "tst_hostileserver.moc"
