#include "CAnswerXmlTally.h"

namespace {
// Room kept for the names of one answer to the next: a real answer's few.
constexpr std::size_t KeptNames = 16;

bool isDeclaration(std::string_view name)
{
    return name.substr(0, 5) == "xmlns" && (name.size() == 5 || name[5] == ':');
}
} // namespace

void CAnswerXmlTally::begin()
{
    if (m_names.size() > KeptNames)
        m_names = std::unordered_set<std::string>();
    else
        m_names.clear();
    rewind(Counts());
}

AnswerXmlBounds::Exceeded CAnswerXmlTally::addAttribute(std::string_view name)
{
    using namespace AnswerXmlBounds;
    ++m_tagAttributes;
    // A declaration is held for its element alone.
    if (isDeclaration(name)) {
        ++m_tagDeclarations;
        return Exceeded::None;
    }
    if (m_names.size() < MaxAttributeNames) {
        m_names.emplace(name);
        return Exceeded::None;
    }
    // Every name allowed is taken: a name not among them is one too many.
    return m_names.count(std::string(name)) != 0 ? Exceeded::None : Exceeded::AttributeNames;
}

AnswerXmlBounds::Exceeded CAnswerXmlTally::addAttributeReference()
{
    ++m_tagReferences;
    return m_counts.attributeReferences + m_tagReferences > AnswerXmlBounds::MaxAttributeReferences
        ? AnswerXmlBounds::Exceeded::AttributeReferences
        : AnswerXmlBounds::Exceeded::None;
}

AnswerXmlBounds::Exceeded CAnswerXmlTally::addElement()
{
    using namespace AnswerXmlBounds;
    ++m_counts.elements;
    if (m_tagAttributes > 0)
        ++m_counts.attributedElements;
    m_counts.declarations += m_tagDeclarations;
    m_counts.attributeReferences += m_tagReferences;
    // The reader passes over every name it holds, then looks each attribute
    // up among them.
    m_counts.lookups += (m_names.size() + m_tagDeclarations) * (1 + m_tagAttributes);
    forgetTag();
    if (m_counts.lookups > FreeAttributeLookups + AttributeLookupsPerElement * m_counts.elements)
        return Exceeded::AttributeLookups;
    return Exceeded::None;
}

AnswerXmlBounds::Exceeded CAnswerXmlTally::addConstruct(std::size_t bytes, bool idle)
{
    ++m_counts.constructs;
    m_counts.constructBytes += bytes;
    if (idle)
        m_counts.idleMarkup += bytes;
    return m_counts.idleMarkup > AnswerXmlBounds::MaxIdleMarkup ? AnswerXmlBounds::Exceeded::IdleMarkup
                                                                : AnswerXmlBounds::Exceeded::None;
}

AnswerXmlBounds::Exceeded CAnswerXmlTally::addWhiteSpace(std::size_t bytes)
{
    using namespace AnswerXmlBounds;
    m_counts.whiteSpace += bytes;
    return m_counts.whiteSpace > FreeWhiteSpace + WhiteSpacePerElement * m_counts.elements
        ? Exceeded::WhiteSpace
        : Exceeded::None;
}

void CAnswerXmlTally::rewind(const Counts &counts)
{
    m_counts = counts;
    forgetTag();
}

void CAnswerXmlTally::forgetTag()
{
    m_tagAttributes = 0;
    m_tagDeclarations = 0;
    m_tagReferences = 0;
}
