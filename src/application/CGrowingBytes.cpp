/*
 * Holds the bytes in a heap block while it is small and in an anonymous mapping of its own once a
 * growth asks for 1 MiB or more. append() calls grow() only when a piece does not fit, and
 * m_mapped records which kind of block m_data is, so that growing and releasing use the matching
 * system call. A mapped block stays mapped until release(), which also leaves the object empty and
 * ready for new bytes.
 */
#include "CGrowingBytes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include <sys/mman.h>

namespace {
// From this size on the block is mapped pages of its own.
constexpr std::size_t MappedFrom = std::size_t(1) << 20;
constexpr std::size_t Page = 4096;

std::size_t pages(std::size_t bytes)
{
    // Rounds up to whole pages: 4096 stays 4096, 4097 becomes 8192.
    return (bytes + Page - 1) / Page * Page;
}
} // namespace

CGrowingBytes::CGrowingBytes(CGrowingBytes &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
    , m_capacity(std::exchange(other.m_capacity, 0))
    , m_mapped(std::exchange(other.m_mapped, false))
{
}

CGrowingBytes &CGrowingBytes::operator=(CGrowingBytes &&other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
        m_mapped = std::exchange(other.m_mapped, false);
    }
    return *this;
}

CGrowingBytes::~CGrowingBytes()
{
    release();
}

void CGrowingBytes::append(const char *bytes, std::size_t length)
{
    if (length == 0)
        return;
    // Compared by subtraction because m_size never exceeds m_capacity, whereas m_size + length
    // could wrap.
    if (length > m_capacity - m_size) {
        if (length > std::size_t(-1) / 2 - m_size)
            throw std::bad_alloc();
        grow(m_size + length);
    }
    std::memcpy(m_data + m_size, bytes, length);
    m_size += length;
}

void CGrowingBytes::truncate(std::size_t length)
{
    m_size = std::min(m_size, length);
}

void CGrowingBytes::release()
{
    if (m_mapped)
        munmap(m_data, m_capacity);
    else
        std::free(m_data);
    m_data = nullptr;
    m_size = 0;
    m_capacity = 0;
    m_mapped = false;
}

void CGrowingBytes::grow(std::size_t needed)
{
    // Doubling keeps regrowths rare: a full block of 600000 bytes asks for 1200000, which is
    // mapped as 293 pages.
    const std::size_t wanted = std::max({needed, 2 * m_capacity, std::size_t(256)});
    if (wanted < MappedFrom) {
        char *const grown = static_cast<char *>(std::realloc(m_data, wanted));
        // A failed realloc leaves the old block valid, so the fields still describe it.
        if (!grown)
            throw std::bad_alloc();
        m_data = grown;
        m_capacity = wanted;
        return;
    }
    const std::size_t room = pages(wanted);
    void *grown = MAP_FAILED;
    if (m_mapped) {
        grown = mremap(m_data, m_capacity, room, MREMAP_MAYMOVE);
    } else {
        grown = mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (grown != MAP_FAILED && m_size > 0)
            std::memcpy(grown, m_data, m_size);
        // The heap block goes only after its bytes are in the new mapping.
        if (grown != MAP_FAILED)
            std::free(m_data);
    }
    if (grown == MAP_FAILED)
        throw std::bad_alloc();
    m_data = static_cast<char *>(grown);
    m_capacity = room;
    m_mapped = true;
}
