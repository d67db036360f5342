#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

class CCplInformation;
class CSimulator;
class CWebServiceProxy;

// Legal ways a server may write the same composition list: the simulator's
// own answer (as gSOAP writes it) rewritten in the styles other SOAP stacks
// and later servers use. Each style says the same records; only the XML
// around them differs. Shared by the adapter's tests and the benchmark that
// measures reading a large library in each style.
namespace AnswerStyleCorpus {

struct Style
{
    // Where the service namespace is declared.
    enum class Declared {
        OnEnvelope,     // once, on the envelope (gSOAP)
        OnResponse,     // on the response element (JAX-WS, Axis2, WCF)
        OnEveryItem,    // on the envelope, and again on every list item
        OnEveryElement, // on the envelope, and again on every element of the answer
        PrefixPerItem,  // every list item in a prefix of its own, declared on the item
    };

    const char *name;
    const char *envelopePrefix = "SOAP-ENV";
    // The prefix of the service namespace; empty for the default namespace.
    const char *servicePrefix = "ns1";
    const char *instancePrefix = "xsi";
    Declared declared = Declared::OnEnvelope;
    // xsi:type on every element of the answer, with its schema type.
    bool typed = false;
    // Empty optional lists written as xsi:nil="true".
    bool nilEmptyLists = false;
    // Fields of a later interface added to every list item.
    int laterFields = 0;
    // One element a line, indented.
    bool indented = false;
};

// The styles of the corpus, the plain one (the simulator's) first.
const std::vector<Style> &styles();

// Puts `count` compositions into the simulator: features and trailers, some
// encrypted with keys (time windows), some with ratings and subtitle
// languages, some with empty lists.
void seedLibrary(CSimulator &sim, int count);

// The content of the composition list answer (after its HTTP header), as it
// arrived at the adapter, and the records the adapter read from it.
struct PlainList
{
    QByteArray content;
    int result = -1;
    QStringList records;
};
PlainList readPlainList(CWebServiceProxy &adapter);

// The plain content rewritten in the style; empty when it cannot be read.
QByteArray restyle(const QByteArray &plain, const Style &style);

// Every field of every record, one text a record, in list order.
QStringList recordTexts(CCplInformation &cpls);

} // namespace AnswerStyleCorpus
