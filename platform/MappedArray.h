#pragma once

// A growable array of trivially copyable values in memory mapped for it alone. It grows by
// remapping, so what it holds is never copied, and every page goes back to the system when it is
// released or destroyed: a large temporary table leaves no freed but still resident heap behind.
// Growth that the system refuses is reported by a false or null result, never by an exception.

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace platform {

namespace detail {
// Anonymous private pages: mapped, grown or moved (contents kept), and handed back. Null when the
// system refuses. `large`: a mapping of a few megabytes or more asks for huge pages.
void* mapPages(std::size_t bytes, bool large = false);
void* remapPages(void* pages, std::size_t oldBytes, std::size_t newBytes, bool large = false);
void unmapPages(void* pages, std::size_t bytes);
} // namespace detail

template <typename T>
class MappedArray {
    static_assert(std::is_trivially_copyable<T>::value, "values are moved by remapping their pages");

public:
    MappedArray() = default;
    ~MappedArray() { release(); }
    MappedArray(const MappedArray&) = delete;
    MappedArray& operator=(const MappedArray&) = delete;
    MappedArray(MappedArray&& other) noexcept { *this = std::move(other); }
    MappedArray& operator=(MappedArray&& other) noexcept {
        if (this != &other) {
            release();
            std::swap(m_data, other.m_data);
            std::swap(m_size, other.m_size);
            std::swap(m_capacity, other.m_capacity);
            std::swap(m_bytes, other.m_bytes);
            std::swap(m_large, other.m_large);
        }
        return *this;
    }

    // Large tables that are filled at once and read all over (a sort's tables, a result's rows):
    // their mappings ask for huge pages. The first touch of each small page is what costs most in
    // filling a fresh table of many megabytes, above all in a virtual machine; a huge page takes
    // 512 of them at once. An array that stays small, or grows a little at a time, is better off
    // without: a huge page is resident whole.
    void useLargePages() { m_large = true; }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T* data() { return m_data; }
    const T* data() const { return m_data; }
    T* begin() { return m_data; }
    T* end() { return m_data + m_size; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }
    T& operator[](std::size_t i) { return m_data[i]; }
    const T& operator[](std::size_t i) const { return m_data[i]; }
    const T& back() const { return m_data[m_size - 1]; }

    // Room for `count` values without remapping.
    bool reserve(std::size_t count) {
        if (count <= m_capacity)
            return true;
        const std::size_t page = 4096;
        const std::size_t bytes = (count * sizeof(T) + page - 1) / page * page;
        void* mapped = m_data == nullptr ? detail::mapPages(bytes, m_large)
                                         : detail::remapPages(m_data, m_bytes, bytes, m_large);
        if (mapped == nullptr)
            return false;
        m_data = static_cast<T*>(mapped);
        m_bytes = bytes;
        m_capacity = bytes / sizeof(T);
        return true;
    }

    // `count` new values at the end, uninitialised; null when the memory cannot be had.
    T* append(std::size_t count) {
        if (m_size + count > m_capacity && !reserve(std::max(m_size + count, m_capacity * 2 + 1024)))
            return nullptr;
        T* slot = m_data + m_size;
        m_size += count;
        return slot;
    }

    bool push_back(const T& value) {
        T* slot = append(1);
        if (slot == nullptr)
            return false;
        *slot = value;
        return true;
    }

    // Keeps the first `count` values (no more than it holds).
    void truncate(std::size_t count) { m_size = std::min(m_size, count); }

    // Hands every page back; the array is empty afterwards.
    void release() {
        if (m_data != nullptr)
            detail::unmapPages(m_data, m_bytes);
        m_data = nullptr;
        m_size = 0;
        m_capacity = 0;
        m_bytes = 0;
    }

private:
    T* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    std::size_t m_bytes = 0; // mapped, a whole number of pages
    bool m_large = false;
};

} // namespace platform
