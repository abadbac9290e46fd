#pragma once

#include "platform/MappedArray.h"

#include <cstring>
#include <new>

// One row of a results store: a name and the folder that holds it, as interned file-name bytes,
// and a hit count.
struct ResultItem {
    const char* name;
    const char* path; // the holding folder, without a trailing "/" (except the root)
    int matchCount;
};

using ResultItems = platform::MappedArray<ResultItem>;

// Room for `count` more values at the end of `array`, or std::bad_alloc, as a vector would raise.
template <typename T>
T* mappedRoom(platform::MappedArray<T>& array, std::size_t count) {
    T* slot = array.append(count);
    if (slot == nullptr && count != 0)
        throw std::bad_alloc();
    return slot;
}

template <typename T>
void mappedAppend(platform::MappedArray<T>& array, const T* values, std::size_t count) {
    if (count != 0)
        std::memcpy(static_cast<void*>(mappedRoom(array, count)), values, count * sizeof(T));
}
