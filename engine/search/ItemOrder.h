#pragma once

#include "engine/search/ResultItem.h"

#include <QtGlobal>
#include <atomic>
#include <cstddef>

// The orders in which the results store sorts its items, computed from keys in memory: the
// positions the items take, so that the store moves them once. Large tables live in pages mapped
// for the sort alone and go back to the system when it ends.
class ItemOrder {
public:
    enum TextKind {
        Name, // QString::compare ignoring case
        Path, // the same; few distinct texts, each one pointer (interned): ranked once per text
        Type, // the type suffix (`typeSuffix`) lower-cased, in code-unit order; no suffix first
    };

    // Fills positions[0, n): the index of the text that goes to each place. Texts are file-name
    // bytes: those that are not ASCII are decoded with QFile::decodeName. A large table is sorted
    // on a few threads. False, with `positions` unfinished, once `canceled` is set.
    static bool byText(const char* const* texts, std::size_t n, TextKind kind, bool descending,
                       quint32* positions, const std::atomic<bool>* canceled = nullptr);
    // The same by 64-bit values.
    static bool byValues(const qint64* values, std::size_t n, bool descending, quint32* positions,
                         const std::atomic<bool>* canceled = nullptr);

    // out[i] = items[order[i]] for i in [0, n), a large table on a few threads.
    static void gather(const ResultItem* items, const quint32* order, std::size_t n, ResultItem* out);

    // The bytes after the last "." that tell a file's type: the extension, except that a versioned
    // shared library ("libc.so.6", "libz.so.1.2.13") is of the type "so". Null (and a length of 0)
    // when the name holds no ".".
    static const char* typeSuffix(const char* name, int* length);
};
