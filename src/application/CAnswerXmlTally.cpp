#include "CAnswerXmlTally.h"

namespace {
// Room kept for the names of one answer to the next: a real answer's few.
constexpr std::size_t KeptNames = 16;
} // namespace

void CAnswerXmlTally::begin()
{
    if (m_names.size() > KeptNames)
        m_names = std::unordered_set<std::string>();
    else
        m_names.clear();
    m_elements = 0;
    m_attributes = 0;
}

AnswerXmlBounds::Exceeded CAnswerXmlTally::addAttribute(std::string_view name)
{
    using namespace AnswerXmlBounds;
    // The element the attribute belongs to counts already.
    if (++m_attributes > FreeAttributes + m_elements + 1)
        return Exceeded::AnswerAttributes;
    if (m_names.size() < MaxAttributeNames) {
        m_names.emplace(name);
        return Exceeded::None;
    }
    // Every name allowed is taken: a name not among them is one too many.
    return m_names.count(std::string(name)) != 0 ? Exceeded::None : Exceeded::AttributeNames;
}
