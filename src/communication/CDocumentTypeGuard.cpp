#include "CDocumentTypeGuard.h"

#include <string_view>

namespace {
constexpr std::string_view Declaration = "<!DOCTYPE";
// The most of a declaration's beginning that one piece can end with.
constexpr std::size_t Overlap = Declaration.size() - 1;
} // namespace

bool CDocumentTypeGuard::accepts(const char *data, std::size_t length)
{
    const std::string_view piece(data, length);
    std::string boundary = m_tail;
    boundary.append(piece.substr(0, Overlap));
    const bool found = boundary.find(Declaration) != std::string::npos
        || piece.find(Declaration) != std::string_view::npos;
    const std::string window
        = m_tail + std::string(piece.substr(piece.size() > Overlap ? piece.size() - Overlap : 0));
    m_tail = window.substr(window.size() > Overlap ? window.size() - Overlap : 0);
    return !found;
}
