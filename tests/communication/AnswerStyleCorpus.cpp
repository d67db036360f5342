/*
 * Rewrites one CPL list answer in the ways other SOAP stacks would write it, so that reading each
 * form can be compared with reading the plain one. seedLibrary() fills the simulator with varied
 * compositions, readPlainList() catches the bytes of the answer while the adapter reads it, and
 * restyle() writes those bytes again in one of the styles(). recordTexts() turns the records read
 * into lines that can be compared. The rewriting works on tags only and gives an empty result for
 * input it cannot follow. The catching uses variables of this file, so only one readPlainList()
 * may run at a time.
 */
#include "AnswerStyleCorpus.h"

#include "CCplInformation.h"
#include "CSimCannedBody.h"
#include "CSimContentStore.h"
#include "CSimulator.h"
#include "CWebServiceProxy.h"
#include "soapsms_USCORE1Soap12Proxy.h"


#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

namespace AnswerStyleCorpus {

namespace {

using Declared = Style::Declared;

constexpr char EnvelopeNamespace[] = "http://www.w3.org/2003/05/soap-envelope";
constexpr char InstanceNamespace[] = "http://www.w3.org/2001/XMLSchema-instance";
constexpr char SchemaNamespace[] = "http://www.w3.org/2001/XMLSchema";

// Envelope, Body, the response, its list, an item of the list.
constexpr int ItemDepth = 5;
// Depths count from 1 at the envelope, so the fields of an item are at depth 6.
constexpr int ResponseDepth = 3;

// The schema type of each element of the answer by its name: "@" stands
// for the service namespace's prefix. Elements not named are strings.
const char *schemaType(std::string_view local)
{
    // Built once, at the first call. The keys are views of string literals, which last as long as
    // the program.
    static const std::unordered_map<std::string_view, const char *> types = [] {
        std::unordered_map<std::string_view, const char *> t;
        for (const char *name : {"GetCplListResult", "MainPictureEditRateNumerator", "MainPictureEditRateDenominator",
                                 "MainPictureActiveWidth", "MainPictureActiveHeight", "MainSoundChannelCount",
                                 "MainSoundSamplingFrequencyInHerz", "Error", "CKdmMaximumPlaybackCount",
                                 "CKdmRemainingPlaybackCount", "CKdmFreePlayStartingFrameIndex"})
            t.emplace(name, "xsd:unsignedInt");
        for (const char *name : {"DurationInFrames", "DurationInMilliseconds", "TotalSizeInBytes",
                                 "IngestRemainingSizeInBytes", "CheckRemainingSizeInBytes",
                                 "CKdmFreePlayStartingPositionInMilliseconds"})
            t.emplace(name, "xsd:unsignedLong");
        for (const char *name : {"IssueDate", "IngestDate", "NotValidBefore", "NotValidAfter"})
            t.emplace(name, "xsd:dateTime");
        for (const char *name : {"IsEncrypted", "HasImmersiveSoundTrack", "IsImmersiveSoundTrackEncrypted"})
            t.emplace(name, "xsd:boolean");
        t.emplace("State", "@ContentState");
        t.emplace("Integrity", "@IntegrityState");
        t.emplace("ImmersiveSoundIntegrity", "@IntegrityState");
        t.emplace("MainPictureEncoding", "@MainPictureEncodingType");
        t.emplace("list", "@ArrayOfCplInformation");
        t.emplace("CplInformation", "@CplInformation");
        t.emplace("ClosedSubtitleLanguages", "@ArrayOfString");
        t.emplace("ClosedCaptionLanguages", "@ArrayOfString");
        t.emplace("MaturityRatings", "@ArrayOfRating");
        t.emplace("Rating", "@Rating");
        t.emplace("TimeWindows", "@ArrayOfTimeWindowInformation");
        t.emplace("TimeWindowInformation", "@TimeWindowInformation");
        return t;
    }();
    const auto found = types.find(local);
    return found == types.end() ? "xsd:string" : found->second;
}

// The lists that may be written as nil when they are empty. Any other empty element stays a plain
// empty tag in every style.
bool isOptionalList(std::string_view name)
{
    return name == "ClosedSubtitleLanguages" || name == "ClosedCaptionLanguages" || name == "MaturityRatings"
           || name == "TimeWindows";
}

// Writes the plain answer (as gSOAP writes it: the prefixes SOAP-ENV, xsi
// and ns1 declared on the envelope, no comments, text escaped) again in a
// style, one tag at a time, straight into the output. A start tag is left
// open until what follows is known, so that an empty optional list can
// become nil and an element with children can be indented.
class Restyler
{
public:
    // Style and answer are kept as references and must outlive the object; restyle() uses it
    // within one expression.
    Restyler(const Style &style, const QByteArray &plain)
        : m_style(style)
        , m_plain(plain)
        , m_serviceUri(QByteArray::fromStdString(CSimCannedBody::serviceNamespace()))
    {
        // Declarations, types and later fields make the output several times longer, so room is
        // taken early to avoid growing it again and again.
        m_out.reserve(plain.size() * 3);
    }

    QByteArray run();

private:
    // An element whose end has not come yet. The name is a view into the plain answer, which stays
    // unchanged during the run. The number of these entries is the current depth.
    struct Open
    {
        bool service;
        std::string_view local;
    };

    bool startTag(std::string_view tag);
    void endElement();
    void text(const char *from, qsizetype length);
    void writePrefix(bool service, int depth);
    void writeName(bool service, int depth, std::string_view local);
    void declare(const QByteArray &prefix, const char *uri);
    QByteArray servicePrefixAt(int depth) const;
    void flushStart(bool empty);
    void newLine(int depth);
    void addLaterFields();

    const Style &m_style;
    const QByteArray &m_plain;
    const QByteArray m_serviceUri;
    QByteArray m_out;
    std::vector<Open> m_open;
    // True while the last start tag still lacks its ">"; it then belongs to the last entry of
    // m_open.
    bool m_pending = false;
    // Tells endElement() whether a child element came last, in which case the closing tag goes on
    // a line of its own when indenting.
    bool m_hadChild = false;
    // Items begun so far; it gives each item its own prefix, ns101 for the first and ns102 for the
    // second.
    int m_items = 0;
};

// Writes the prefix with its colon. An empty service prefix writes nothing, as the name then falls
// under the default namespace. With a prefix per item, the elements above the items keep the
// common prefix.
void Restyler::writePrefix(bool service, int depth)
{
    if (!service) {
        m_out += m_style.envelopePrefix;
        m_out += ':';
    } else if (m_style.declared == Declared::PrefixPerItem && depth >= ItemDepth) {
        m_out += "ns" + QByteArray::number(100 + m_items) + ':';
    } else if (*m_style.servicePrefix) {
        m_out += m_style.servicePrefix;
        m_out += ':';
    }
}

void Restyler::writeName(bool service, int depth, std::string_view local)
{
    writePrefix(service, depth);
    m_out.append(local.data(), qsizetype(local.size()));
}

// An empty prefix declares the default namespace, xmlns="...", in place of xmlns:prefix="...".
void Restyler::declare(const QByteArray &prefix, const char *uri)
{
    m_out += prefix.isEmpty() ? QByteArray(" xmlns=\"") : " xmlns:" + prefix + "=\"";
    m_out += uri;
    m_out += '"';
}

// Has to choose the same prefix as writePrefix(); otherwise a tag would use a prefix other than
// the one declared on it.
QByteArray Restyler::servicePrefixAt(int depth) const
{
    if (m_style.declared == Declared::PrefixPerItem && depth >= ItemDepth)
        return "ns" + QByteArray::number(100 + m_items);
    return m_style.servicePrefix;
}

void Restyler::newLine(int depth)
{
    if (!m_style.indented)
        return;
    m_out += '\n';
    m_out += QByteArray(2 * depth, ' ');
}

// Finishes the start tag that was left open, and does nothing if there is none. Only endElement()
// passes true, when neither text nor a child has come since the tag. The element must still be on
// m_open, because its name decides whether it becomes nil.
void Restyler::flushStart(bool empty)
{
    if (!m_pending)
        return;
    m_pending = false;
    if (empty && m_style.nilEmptyLists && isOptionalList(m_open.back().local)) {
        m_out += ' ';
        m_out += m_style.instancePrefix;
        m_out += ":nil=\"true\"";
    }
    m_out += empty ? "/>" : ">";
}

// The tag's text between "<" and ">" (or "/>").
bool Restyler::startTag(std::string_view tag)
{
    // A child follows, so the parent's tag is not empty and can get its ">".
    flushStart(false);
    // Without attributes find() gives npos, and the name is the whole tag.
    const std::size_t nameEnd = std::min(tag.find(' '), tag.size());
    const std::string_view name = tag.substr(0, nameEnd);
    const std::size_t colon = name.find(':');
    // Only the prefixes ns1 and SOAP-ENV are known here. A name without a prefix, or with another
    // one, ends the whole run with an empty result.
    if (colon == std::string_view::npos)
        return false;
    const std::string_view prefix = name.substr(0, colon);
    const bool service = prefix == "ns1";
    if (!service && prefix != "SOAP-ENV")
        return false;
    // The element is pushed only at the end of this method, so its own depth is one more than the
    // number now open.
    const int depth = int(m_open.size()) + 1;
    // Counted before the name is written, so that the item's own tag already has the new number in
    // its prefix.
    if (depth == ItemDepth)
        ++m_items;
    const std::string_view local = name.substr(colon + 1);
    newLine(depth - 1);
    m_out += '<';
    writeName(service, depth, local);
    if (depth == 1) {
        declare(m_style.envelopePrefix, EnvelopeNamespace);
        declare(m_style.instancePrefix, InstanceNamespace);
        declare("xsd", SchemaNamespace);
        // With OnResponse the envelope leaves the service namespace out. Envelope and Body do not
        // use it, and the response declares it before its own children need it.
        if (m_style.declared != Declared::OnResponse)
            declare(m_style.servicePrefix, m_serviceUri.constData());
    }
    if (service) {
        // The elements that declare the service namespace themselves. With a prefix per item the
        // declaration on the item is enough, since its fields inherit it. In the styles other than
        // OnResponse this comes on top of the declaration on the envelope.
        const bool again = (m_style.declared == Declared::OnResponse && depth == ResponseDepth)
                           || (m_style.declared == Declared::OnEveryItem && depth == ItemDepth)
                           || m_style.declared == Declared::OnEveryElement
                           || (m_style.declared == Declared::PrefixPerItem && depth == ItemDepth);
        if (again)
            declare(servicePrefixAt(depth), m_serviceUri.constData());
    }
    // The plain answer's own attributes (xsi:nil of a nil item), without
    // its declarations.
    for (std::size_t at = nameEnd; at < tag.size();) {
        // "at" stands on the space before an attribute, and "next" on the one after it or at the
        // end of the tag. Two spaces in a row give an empty piece, which is skipped.
        const std::size_t next = std::min(tag.find(' ', at + 1), tag.size());
        const std::string_view attribute = tag.substr(at + 1, next - at - 1);
        at = next;
        if (attribute.empty() || attribute.substr(0, 5) == "xmlns")
            continue;
        m_out += ' ';
        // Only the three letters "xsi" are replaced and the colon is kept: with the prefix "i",
        // xsi:nil="true" becomes i:nil="true".
        if (attribute.substr(0, 4) == "xsi:") {
            m_out += m_style.instancePrefix;
            m_out.append(attribute.data() + 3, qsizetype(attribute.size() - 3));
        } else {
            m_out.append(attribute.data(), qsizetype(attribute.size()));
        }
    }
    // The envelope, the body and the response itself get no type, only what lies below them.
    if (m_style.typed && service && depth > ResponseDepth) {
        const char *type = schemaType(local);
        m_out += ' ';
        m_out += m_style.instancePrefix;
        m_out += ":type=\"";
        // The "@" is replaced by the service prefix in force at this depth: with the prefix "ns",
        // "@Rating" is written as "ns:Rating". The prefix inside the value has to be a declared
        // one too, just like that of a tag.
        if (*type == '@') {
            writePrefix(true, depth);
            ++type;
        }
        m_out += type;
        m_out += '"';
    }
    m_open.push_back({service, local});
    // The ">" is left out for now; flushStart() writes it, or "/>", once it is known what follows.
    m_pending = true;
    m_hadChild = false;
    return true;
}

// Writes the additional fields directly, without startTag() and m_open, as they do not occur in
// the plain answer. The item has already been popped, but m_items still holds its number, so its
// prefix is the right one.
void Restyler::addLaterFields()
{
    for (int field = 1; field <= m_style.laterFields; ++field) {
        const QByteArray local = "LaterField" + QByteArray::number(field);
        const std::string_view name(local.constData(), std::size_t(local.size()));
        // An indentation of ItemDepth levels is that of the item's other fields, which are one
        // level deeper than the item.
        newLine(ItemDepth);
        m_out += '<';
        writeName(true, ItemDepth, name);
        if (m_style.typed) {
            m_out += ' ';
            m_out += m_style.instancePrefix;
            m_out += ":type=\"xsd:string\"";
        }
        m_out += '>';
        m_out += "A field of a later interface that this console does not know, number "
                 + QByteArray::number(field) + ", with some text of its own";
        m_out += "</";
        writeName(true, ItemDepth, name);
        m_out += '>';
    }
}

void Restyler::endElement()
{
    const int depth = int(m_open.size());
    const Open open = m_open.back();
    // Nothing came after the start tag, so the element is closed in the tag itself. An item
    // without content ends here as well and gets no later fields.
    if (m_pending) {
        flushStart(true);
        m_open.pop_back();
        m_hadChild = true;
        return;
    }
    m_open.pop_back();
    // Placed after the last known field and before the item's closing tag, where a later interface
    // would add its own.
    if (depth == ItemDepth && m_style.laterFields > 0)
        addLaterFields();
    // After text the closing tag must follow at once, because a line break there would become part
    // of the value.
    if (m_hadChild)
        newLine(depth - 1);
    m_out += "</";
    writeName(open.service, depth, open.local);
    m_out += '>';
    // Seen from the parent, a child has just ended.
    m_hadChild = true;
}

void Restyler::text(const char *from, qsizetype length)
{
    // Outside the envelope there can only be white space, such as the line break after the XML
    // declaration; it is dropped.
    if (m_open.empty())
        return;
    flushStart(false);
    // Copied as it stands: the text is already escaped in the plain answer and must not be escaped
    // twice.
    m_out.append(from, length);
    m_hadChild = false;
}

// Goes through the plain answer from tag to tag and passes each one, and the text between them, to
// the methods above. An empty result means that the answer was cut off or not in the form
// expected, so a caller can tell it from a rewritten one.
QByteArray Restyler::run()
{
    m_out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const char *const data = m_plain.constData();
    const qsizetype size = m_plain.size();
    qsizetype at = 0;
    while (at < size) {
        const qsizetype open = m_plain.indexOf('<', at);
        if (open < 0)
            break;
        if (open > at)
            text(data + at, open - at);
        // The first ">" is taken as the end of the tag, which holds only as long as the plain
        // answer has no comments and no ">" inside an attribute value.
        const qsizetype close = m_plain.indexOf('>', open);
        if (close < 0)
            return QByteArray();
        at = close + 1;
        // The plain answer's own XML declaration is skipped, since one has been written already.
        if (data[open + 1] == '?')
            continue;
        // The name in the end tag is not compared with the open element; it is enough that one is
        // open.
        if (data[open + 1] == '/') {
            if (m_open.empty())
                return QByteArray();
            endElement();
            continue;
        }
        // For "<ns1:A/>" close is 7 and open is 0, so 7 - 0 - 2 = 5 characters are passed on,
        // "ns1:A". Without the slash close is 6 and 1 is taken off, which gives the same text.
        const bool empty = data[close - 1] == '/';
        if (!startTag(std::string_view(data + open + 1, std::size_t(close - open - (empty ? 2 : 1)))))
            return QByteArray();
        // An element that is empty in the plain answer is ended at once, which gives "/>" again,
        // or nil where the style asks for it.
        if (empty)
            endElement();
    }
    // Elements left open mean that the answer was incomplete.
    if (!m_open.empty())
        return QByteArray();
    m_out += '\n';
    return m_out;
}

} // namespace

const std::vector<Style> &styles()
{
    static const std::vector<Style> corpus = [] {
        std::vector<Style> all;
        // Every style starts from the defaults of Style, so each entry below sets only what
        // differs from the plain form.
        const auto add = [&all](const char *name, auto change) {
            Style style;
            style.name = name;
            change(style);
            all.push_back(style);
        };
        add("plain", [](Style &) {});
        add("xsi:type everywhere", [](Style &s) { s.typed = true; });
        add("xsi:nil for empty lists", [](Style &s) { s.nilEmptyLists = true; });
        add("declaration on every item", [](Style &s) { s.declared = Declared::OnEveryItem; });
        add("declaration on every element", [](Style &s) { s.declared = Declared::OnEveryElement; });
        add("prefix per item", [](Style &s) { s.declared = Declared::PrefixPerItem; });
        add("3 later fields", [](Style &s) { s.laterFields = 3; });
        add("10 later fields", [](Style &s) { s.laterFields = 10; });
        add("indented", [](Style &s) { s.indented = true; });
        add("xsi:type and a declaration on every element", [](Style &s) {
            s.typed = true;
            s.declared = Declared::OnEveryElement;
        });
        add("xsi:type on every element of a prefix per item", [](Style &s) {
            s.typed = true;
            s.declared = Declared::PrefixPerItem;
        });
        // Other stacks: JAX-WS (Metro, CXF), Axis2 and WCF.
        add("JAX-WS", [](Style &s) {
            s.envelopePrefix = "S";
            s.servicePrefix = "ns2";
            s.declared = Declared::OnResponse;
        });
        add("Axis2", [](Style &s) {
            s.envelopePrefix = "soapenv";
            s.servicePrefix = "ns";
            s.declared = Declared::OnResponse;
            s.typed = true;
        });
        add("WCF", [](Style &s) {
            s.envelopePrefix = "s";
            // An empty prefix makes the service namespace the default one: the response carries
            // xmlns="..." and the elements inside it are written without a prefix.
            s.servicePrefix = "";
            s.instancePrefix = "i";
            s.declared = Declared::OnResponse;
            s.nilEmptyLists = true;
        });
        add("WCF, indented, 10 later fields", [](Style &s) {
            s.envelopePrefix = "s";
            s.servicePrefix = "";
            s.instancePrefix = "i";
            s.declared = Declared::OnResponse;
            s.nilEmptyLists = true;
            s.indented = true;
            s.laterFields = 10;
        });
        return all;
    }();
    return corpus;
}

// Adds compositions that differ in every number and text that depends on the index, so that
// mixed-up records show when they are compared. The same count gives the same library each time.
void seedLibrary(CSimulator &sim, int count)
{
    sim.state().access([count](CSimStateData &data) {
        for (int i = 0; i < count; ++i) {
            CSimComposition cpl;
            // Adding the index to a twelve-digit number keeps the last group of the id at twelve
            // digits.
            cpl.id = "urn:uuid:00000000-0000-4000-8000-" + std::to_string(100000000000 + i);
            // The dash and the accented letters take more than one byte in UTF-8, so a mistake in
            // decoding shows in the title.
            cpl.title = "Composition " + std::to_string(i) + " – Été";
            cpl.annotationText = "COMPOSITION_" + std::to_string(i) + "_FTR_S_EN-XX_51_2K";
            cpl.contentKind = i % 5 == 0 ? "feature" : "trailer";
            cpl.contentVersionId = "urn:uuid:version-" + std::to_string(i);
            cpl.contentVersionLabelText = "version label " + std::to_string(i);
            cpl.issueDate = 1700000000 + i;
            cpl.ingestDate = 1700100000 + i;
            cpl.durationInMilliseconds = 120000 + std::uint64_t(i);
            cpl.durationInFrames = 2880 + std::uint64_t(i);
            // 5 * 2^30 bytes is more than 32 bits can hold, so a size cut short on the way would
            // be noticed.
            cpl.totalSizeInBytes = (std::uint64_t(5) << 30) + std::uint64_t(i);
            cpl.soundLanguage = "en";
            cpl.encrypted = i % 10 == 0;
            // Three forms take turns: with i % 3 == 0 ratings and subtitle languages have values,
            // with 1 ratings and caption languages are present but empty, and with 2 these lists
            // are not set at all.
            if (i % 3 == 0) {
                cpl.ratings = std::vector<CSimRating> {{"MPAA", "PG-13"}, {"FSK", "12"}};
                cpl.closedSubtitleLanguages = std::vector<std::string> {"en", "fr"};
            } else if (i % 3 == 1) {
                cpl.ratings = std::vector<CSimRating> {};
                cpl.closedCaptionLanguages = std::vector<std::string> {};
            }
            data.content.putComposition(cpl);
            // Two keys for each encrypted composition and none for the others; with a count of 30,
            // the compositions 0, 10 and 20 get six keys between them. The keys of one composition
            // differ in id and end of validity.
            for (int k = 0; cpl.encrypted && k < 2; ++k) {
                CSimKey key;
                key.id = cpl.id + "-key-" + std::to_string(k);
                key.cplId = cpl.id;
                key.notValidBefore = 1700000000;
                key.notValidAfter = 1800000000 + k;
                data.content.putKey(key);
            }
        }
    });
}

namespace {

// gSOAP's receive hook is a plain function pointer that cannot carry data of its own, so the
// recording and the replaced function are kept here.
QByteArray g_received;
size_t (*g_receive)(struct soap *, char *, size_t) = nullptr;

// Once the header has arrived, the adapter reads the content itself: the
// content that arrived with the header is handed on again, decoded.
qsizetype g_headerEnd = -1;

// Stands in for the context's receive function: it lets the replaced one do the work, keeps a copy
// of the bytes and returns the count unchanged, so the adapter notices no difference.
size_t recordingReceive(struct soap *context, char *buffer, size_t length)
{
    const size_t count = g_receive(context, buffer, length);
    g_received.append(buffer, qsizetype(count));
    if (g_headerEnd < 0) {
        // Searched in everything received so far, because the blank line that ends the header may
        // be split over two calls.
        const qsizetype end = g_received.indexOf("\r\n\r\n");
        if (end >= 0) {
            g_headerEnd = end;
            // Keeps the header with its blank line and drops the content after it, which would
            // otherwise be recorded twice. With the header's end at 200, 204 bytes stay.
            g_received.truncate(end + 4);
        }
    }
    return count;
}

} // namespace

PlainList readPlainList(CWebServiceProxy &adapter)
{
    struct soap *context = adapter.soapProxy()->soap;
    // The recording is cleared and the old function kept before the hook is set, because the hook
    // uses all of them from its first call.
    g_received.clear();
    g_headerEnd = -1;
    g_receive = context->frecv;
    context->frecv = recordingReceive;
    CCplInformation cpls;
    PlainList plain;
    plain.result = adapter.getCplList(&cpls);
    // Put back right after the one request, so that later requests of this adapter are not
    // recorded.
    context->frecv = g_receive;
    const qsizetype headerEnd = g_received.indexOf("\r\n\r\n");
    // The content stays empty when no complete header was seen or when the header names a transfer
    // encoding, so a caller has to check for that before restyling it.
    if (headerEnd >= 0 && !g_received.left(headerEnd).toLower().contains("transfer-encoding"))
        plain.content = g_received.mid(headerEnd + 4);
    g_received = QByteArray();
    plain.records = recordTexts(cpls);
    return plain;
}

QByteArray restyle(const QByteArray &plain, const Style &style)
{
    return Restyler(style, plain).run();
}

// Writes each record as one line with its fields joined by "|", always in the same order, so that
// two readings can be compared as lists of strings and a difference shows the values. Any field
// added to the records has to be added here to be compared.
QStringList recordTexts(CCplInformation &cpls)
{
    QStringList texts;
    texts.reserve(cpls.getCplList()->size());
    const auto number = [](auto value) { return QString::number(value); };
    // The constant view keeps the loop from detaching, and so copying, the Qt list.
    for (const CCplInfo &c : std::as_const(*cpls.getCplList())) {
        QStringList fields = {c.getId(), number(int(c.getContentState())), number(int(c.getIntegrityState())),
            c.getRemoteStorage(), c.getTitle(), c.getContentKind(), c.getAnnotationText(), c.getIssuer(),
            number(c.getIssueDate()), c.getCreator(), c.getContentVersionId(), c.getContentVersionLabelText(),
            c.getNameSpace(), number(c.getDurationInFrame()), number(c.getDurationInMilliseconds()),
            number(int(c.getPictureEncodingType())), number(c.getMainPictureEditRateNumerator()),
            number(c.getMainPictureEditRateDenominator()), number(c.getMainPictureActiveWidth()),
            number(c.getMainPictureActiveHeight()), c.getScreenAspectRatio(), number(c.getMainSoundChannelCount()),
            number(c.getMainSoundSampleFrequencyInHerz()), c.getMainSoundLanguage(), c.getMainSoundConfiguration(),
            c.getMainSubtitleLanguage(), c.getMainCaptionLanguage(), c.getClosedSubtitleLanguages().join(u','),
            c.getClosedCaptionLanguages().join(u','), number(int(c.isEncrypted())), number(c.getTotalSizeInBytes()),
            number(c.getIngestRemainingSizeInBytes()), number(c.getCheckRemainingSizeInBytes()),
            number(c.getIngestDate()), number(c.getError()), number(c.getCKdmMaximumPlaybackCount()),
            number(c.getCKdmRemainingPlaybackCount()), number(c.getCKdmFreePlayStartingFrameIndex()),
            number(c.getCKdmFreePlayStartingPositionInMilliseconds()), number(int(c.getHasImmersiveSoundTrack())),
            number(int(c.getImmersiveSoundIntegrity())), number(int(c.getIsImmersiveSoundTrackEncrypted())),
            c.getImmersiveSoundInfo()};
        // Ratings and time windows come after the fixed fields, one entry each, so the number of
        // fields in a line varies with the record.
        for (const MaturityRating &rating : c.getMaturityRating())
            fields << rating.agency + QLatin1Char(' ') + rating.label;
        for (const TimeWindow &w : c.getTimeWindows())
            fields << QStringLiteral("%1..%2 %3 %4/%5 f%6 %7ms")
                          .arg(w.notValidBefore)
                          .arg(w.notValidAfter)
                          .arg(w.matchingCertificateKind)
                          .arg(w.cKdmMaximumPlaybackCount)
                          .arg(w.cKdmRemainingPlaybackCount)
                          .arg(w.cKdmFreePlayStartingFrameIndex)
                          .arg(w.cKdmFreePlayStartingPositionInMilliseconds);
        texts << fields.join(QLatin1Char('|'));
    }
    return texts;
}

} // namespace AnswerStyleCorpus
