// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallyfox developers

#pragma once

#include "platform/largememory.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace tallyfox {

// A growable array of plain records (copied as bytes) in memory from LargeAllocator: the part of
// std::vector that GrowableArray uses, and one thing more. Another buffer's records can be taken over
// as its pages, without a copy. Two threads that read the halves of a large file each fill a buffer of
// their own; copying the second half after the first would touch as many fresh pages again, and on a
// virtual machine every fresh page costs a fault on the host as well.
template <typename Record> class RecordBuffer
{
    static_assert(std::is_trivially_copyable_v<Record>);

public:
    RecordBuffer() = default;
    RecordBuffer(const RecordBuffer& other) { appendCopies(other.begin(), other.end()); }
    RecordBuffer& operator=(const RecordBuffer&) = delete;
    ~RecordBuffer() { release(); }

    [[nodiscard]] std::size_t size() const { return m_size; }
    [[nodiscard]] std::size_t capacity() const { return m_capacity; }
    [[nodiscard]] Record* data() { return m_data; }
    [[nodiscard]] const Record* data() const { return m_data; }
    Record* begin() { return m_data; }
    Record* end() { return m_data + m_size; }
    const Record* begin() const { return m_data; }
    const Record* end() const { return m_data + m_size; }
    Record& operator[](std::size_t index) { return m_data[index]; }
    const Record& operator[](std::size_t index) const { return m_data[index]; }

    void reserve(std::size_t wanted)
    {
        if (wanted > m_capacity)
            reallocate(wanted);
    }

    Record& emplace_back()
    {
        if (m_size == m_capacity)
            reallocate(std::max<std::size_t>(16, m_capacity * 2));
        return *::new (static_cast<void*>(m_data + m_size++)) Record();
    }

    // New records are value-initialised, as in std::vector.
    void resize(std::size_t size)
    {
        reserve(size);
        for (std::size_t i = m_size; i < size; ++i)
            ::new (static_cast<void*>(m_data + i)) Record();
        m_size = size;
    }

    void appendCopies(const Record* first, const Record* last)
    {
        const auto count = static_cast<std::size_t>(last - first);
        if (count == 0)
            return;
        if (m_size + count > m_capacity)
            reallocate(std::max(m_size + count, m_capacity * 2));
        std::memcpy(static_cast<void*>(m_data + m_size), first, count * sizeof(Record));
        m_size += count;
    }

    void erase(Record* at)
    {
        std::memmove(static_cast<void*>(at), at + 1,
                     static_cast<std::size_t>(end() - at - 1) * sizeof(Record));
        --m_size;
    }

    // Appends the other buffer's records and leaves it empty: as pages when both buffers are large
    // memory and this one has room for them after its own, else as copies.
    void appendTaking(RecordBuffer& other)
    {
        if (!takePages(other))
            appendCopies(other.begin(), other.end());
        other.release();
    }

private:
    static constexpr std::size_t bytesFor(std::size_t records) { return records * sizeof(Record); }
    static constexpr std::size_t roundedUp(std::size_t bytes)
    {
        return (bytes + kLargeMemoryAlignment - 1) & ~(kLargeMemoryAlignment - 1);
    }

    bool takePages(RecordBuffer& other)
    {
        const std::size_t bytesHere = bytesFor(m_size);
        const std::size_t bytesThere = bytesFor(other.m_size);
        if (other.m_size == 0 || m_size + other.m_size > m_capacity ||
            bytesFor(m_capacity) < kLargeMemoryFrom || bytesFor(other.m_capacity) < kLargeMemoryFrom)
            return false;
        // The pages go to the first boundary after this buffer's records; the records then move down
        // onto them, through memory that is already there.
        char* const base = reinterpret_cast<char*>(m_data);
        char* const landing = base + roundedUp(bytesHere);
        if (roundedUp(bytesHere) + roundedUp(bytesThere) > roundedUp(bytesFor(m_capacity)) ||
            !moveLargeMemory(other.m_data, bytesFor(other.m_capacity), bytesThere, landing))
            return false;
        other.m_data = nullptr;
        other.m_size = other.m_capacity = 0;
        std::memmove(base + bytesHere, landing, bytesThere);
        m_size += bytesThere / sizeof(Record);
        return true;
    }

    void reallocate(std::size_t capacity)
    {
        Record* const fresh = LargeAllocator<Record>().allocate(capacity);
        if (m_size > 0)
            std::memcpy(static_cast<void*>(fresh), m_data, bytesFor(m_size));
        const std::size_t size = m_size;
        release();
        m_data = fresh;
        m_size = size;
        m_capacity = capacity;
    }

    void release()
    {
        if (m_data != nullptr)
            LargeAllocator<Record>().deallocate(m_data, m_capacity);
        m_data = nullptr;
        m_size = m_capacity = 0;
    }

    Record* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

} // namespace tallyfox
