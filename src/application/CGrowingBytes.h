#pragma once

#include <cstddef>

// Bytes appended one piece after another into one contiguous block, which
// grows in place: a large block is mapped pages of its own that the kernel
// moves or extends as it grows, so its bytes are never copied again, and
// growing it to tens of megabytes costs about what writing them once does
// (a heap block that outgrows its room is copied, and the heap keeps large
// blocks once it has seen a few freed).
class CGrowingBytes
{
public:
    CGrowingBytes() = default;
    CGrowingBytes(CGrowingBytes &&other) noexcept;
    CGrowingBytes &operator=(CGrowingBytes &&other) noexcept;
    CGrowingBytes(const CGrowingBytes &) = delete;
    CGrowingBytes &operator=(const CGrowingBytes &) = delete;
    ~CGrowingBytes();

    // Throws std::bad_alloc when no room is to be had.
    void append(const char *bytes, std::size_t length);
    // Keeps the first `length` bytes (no more than there are).
    void truncate(std::size_t length);
    // Gives the room back.
    void release();

    // Never null: no bytes yet are an empty block.
    char *data() { return m_data ? m_data : &m_none; }
    const char *constData() const { return m_data ? m_data : &m_none; }
    std::size_t size() const { return m_size; }
    std::size_t capacity() const { return m_capacity; }

private:
    void grow(std::size_t needed);

    char *m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    bool m_mapped = false;
    char m_none = 0;
};
