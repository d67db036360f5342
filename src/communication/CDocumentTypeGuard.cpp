#include "CDocumentTypeGuard.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {
constexpr std::string_view Declaration = "<!DOCTYPE";
// The most of a declaration's beginning that one piece can end with.
constexpr std::size_t Overlap = Declaration.size() - 1;

// Whether `text` holds the declaration. Looks for its rare second character
// first: answers are full of '<' but seldom hold a '!'.
bool holdsDeclaration(std::string_view text)
{
    const char *const begin = text.data();
    const char *const end = begin + text.size();
    const char *mark = begin;
    while (mark < end) {
        mark = static_cast<const char *>(std::memchr(mark, '!', std::size_t(end - mark)));
        if (!mark)
            return false;
        if (mark > begin && std::size_t(end - mark) >= Declaration.size() - 1
            && std::string_view(mark - 1, Declaration.size()) == Declaration)
            return true;
        ++mark;
    }
    return false;
}
} // namespace

bool CDocumentTypeGuard::accepts(const char *data, std::size_t length)
{
    const std::string_view piece(data, length);
    // A declaration that begins in the previous piece ends within the first
    // Overlap bytes of this one.
    char boundary[2 * Overlap];
    const std::size_t head = std::min(length, Overlap);
    std::memcpy(boundary, m_tail.data(), m_tail.size());
    std::memcpy(boundary + m_tail.size(), data, head);
    const bool found = holdsDeclaration(std::string_view(boundary, m_tail.size() + head)) || holdsDeclaration(piece);

    if (length >= Overlap) {
        m_tail.assign(data + length - Overlap, Overlap);
    } else {
        m_tail.append(data, length);
        if (m_tail.size() > Overlap)
            m_tail.erase(0, m_tail.size() - Overlap);
    }
    return !found;
}
