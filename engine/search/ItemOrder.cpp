#include "engine/search/ItemOrder.h"

#include "engine/search/ResultItem.h"
#include "platform/MappedArray.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

// The text as QString::compare ignoring case sees it: each code point simply case-folded, so that
// plain code-unit order of the keys is that comparison's order.
QString foldedKey(const QString& decoded) {
    QString text = decoded;
    ushort* units = reinterpret_cast<ushort*>(text.data());
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        const ushort unit = units[i];
        if (QChar::isLowSurrogate(unit) && i > 0 && QChar::isHighSurrogate(units[i - 1]))
            units[i] = QChar::lowSurrogate(QChar::toCaseFolded(QChar::surrogateToUcs4(units[i - 1], unit)));
        else if (!QChar::isSurrogate(unit))
            units[i] = static_cast<ushort>(QChar::toCaseFolded(static_cast<uint>(unit)));
    }
    return text;
}

bool isAscii(const char* text, int length) {
    for (int i = 0; i < length; ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    }
    return true;
}

// QChar::toCaseFolded, QString::toLower and every ASCII-compatible file-name codec agree on ASCII:
// only A-Z change.
inline ushort foldAscii(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
}

// The sort key of one text (or slice of a text): its first eight code units packed for the sort's
// quick comparisons, and where the rest is: folded on the fly from the pool for an ASCII text,
// else in the table of decoded keys.
struct TextKey {
    quint64 head;      // code units 0-3, the first in the high bits; 0 past the end
    quint64 next;      // code units 4-7
    const char* ascii; // the ASCII bytes, or null: `start` in the decoded keys
    quint32 start;
    quint32 length; // code units
};

// The keys of the texts of one sort. Decoded keys are packed into one table that goes back to the
// system with the sort.
class TextKeys {
public:
    enum Kind { Name, Type };
    TextKey make(const char* text, int length, Kind kind) {
        TextKey key{0, 0, nullptr, 0, 0};
        if (isAscii(text, length)) {
            key.ascii = text;
            key.length = quint32(length);
        } else {
            const QString decoded = QFile::decodeName(QByteArray::fromRawData(text, length));
            const QString folded = kind == Type ? decoded.toLower() : foldedKey(decoded);
            key.start = quint32(units.size());
            key.length = quint32(folded.size());
            if (!folded.isEmpty())
                std::memcpy(mappedRoom(units, std::size_t(folded.size())), folded.utf16(),
                            std::size_t(folded.size()) * sizeof(ushort));
        }
        quint64 packed[2] = {0, 0};
        for (quint32 u = 0; u < 8; ++u)
            packed[u / 4] = (packed[u / 4] << 16) | (u < key.length ? unit(key, u) : 0u);
        key.head = packed[0];
        key.next = packed[1];
        return key;
    }
    ushort unit(const TextKey& key, quint32 i) const {
        return key.ascii ? foldAscii(key.ascii[i]) : units[key.start + i];
    }
    // Code-unit order. Names hold no NUL, so equal heads mean equal first eight units (or an end
    // within them); the rest is compared only for the keys that share those.
    bool less(const TextKey& a, const TextKey& b) const {
        if (a.head != b.head)
            return a.head < b.head;
        if (a.next != b.next)
            return a.next < b.next;
        const quint32 common = std::min(a.length, b.length);
        for (quint32 i = 8; i < common; ++i) {
            const ushort ua = unit(a, i);
            const ushort ub = unit(b, i);
            if (ua != ub)
                return ua < ub;
        }
        return a.length < b.length;
    }

private:
    platform::MappedArray<ushort> units;
};

struct Ranked {
    TextKey key;
    quint32 index; // the item, or the distinct text
};

// Raised by a comparison once the sort is cancelled: a sort cannot be stopped otherwise.
struct Canceled {};

// `less`, looking at the cancel flag every few thousand comparisons.
template <typename Less>
auto watching(Less less, const std::atomic<bool>* canceled) {
    return [less, canceled, count = std::uint32_t(0)](const auto& a, const auto& b) mutable {
        if (canceled && (++count & 0xFFF) == 0 && canceled->load(std::memory_order_relaxed))
            throw Canceled{};
        return less(a, b);
    };
}

// Sorts [data, data + n): large ranges in pieces on a few threads, then merged pairwise through a
// second table. Unstable, as std::sort is. Raises Canceled once `canceled` is set.
template <typename T, typename Less>
void parallelSort(T* data, std::size_t n, Less plainLess, const std::atomic<bool>* canceled) {
    const auto less = watching(plainLess, canceled);
    constexpr std::size_t kAlone = 1 << 16; // below this a thread costs more than it saves
    const int threads = std::min(4, QThread::idealThreadCount());
    if (n < kAlone || threads < 2) {
        std::sort(data, data + n, less);
        return;
    }
    const std::size_t pieces = std::size_t(threads);
    std::vector<std::size_t> bounds(pieces + 1);
    for (std::size_t i = 0; i <= pieces; ++i)
        bounds[i] = n * i / pieces;
    std::atomic<bool> stopped{false};
    // Each thread runs one piece of work; a cancel raised in one is raised again here.
    const auto inParallel = [&stopped](std::vector<std::function<void()>>& work) {
        std::vector<std::thread> threads;
        for (std::size_t i = 1; i < work.size(); ++i)
            threads.emplace_back([&work, &stopped, i] {
                try {
                    work[i]();
                } catch (const Canceled&) {
                    stopped = true;
                }
            });
        try {
            work[0]();
        } catch (const Canceled&) {
            stopped = true;
        }
        for (std::thread& thread : threads)
            thread.join();
        if (stopped)
            throw Canceled{};
    };
    std::vector<std::function<void()>> sorts;
    for (std::size_t i = 0; i < pieces; ++i)
        sorts.push_back([&, i] { std::sort(data + bounds[i], data + bounds[i + 1], less); });
    inParallel(sorts);
    platform::MappedArray<T> spare;
    T* from = data;
    T* to = mappedRoom(spare, n);
    while (bounds.size() > 2) {
        std::vector<std::size_t> merged{0};
        std::vector<std::function<void()>> merges;
        for (std::size_t i = 0; i + 1 < bounds.size(); i += 2) {
            const std::size_t first = bounds[i];
            const std::size_t middle = bounds[i + 1];
            const std::size_t last = i + 2 < bounds.size() ? bounds[i + 2] : middle;
            merges.push_back([=] {
                std::merge(from + first, from + middle, from + middle, from + last, to + first, less);
            });
            merged.push_back(last);
        }
        inParallel(merges);
        bounds.swap(merged);
        std::swap(from, to);
    }
    if (from != data)
        std::copy(from, from + n, data);
}

bool allDigits(const char* from, const char* to) {
    if (from >= to)
        return false;
    for (const char* p = from; p < to; ++p) {
        if (*p < '0' || *p > '9')
            return false;
    }
    return true;
}

} // namespace

const char* ItemOrder::typeSuffix(const char* name, int* length) {
    const char* dot = std::strrchr(name, '.');
    if (!dot) {
        *length = 0;
        return nullptr;
    }
    const char* end = name + std::strlen(name);
    const char* group = dot; // the "." before a group of digits
    while (group > name && allDigits(group + 1, end)) {
        const char* previous = group - 1;
        while (previous > name && *previous != '.')
            --previous;
        if (*previous != '.')
            break;
        if (group - previous == 3 && previous[1] == 's' && previous[2] == 'o') {
            *length = 2;
            return previous + 1;
        }
        end = group;
        group = previous;
    }
    *length = int(std::strlen(dot + 1));
    return dot + 1;
}

bool ItemOrder::byValues(const qint64* values, std::size_t n, bool descending, quint32* positions,
                         const std::atomic<bool>* canceled) {
    struct Keyed {
        qint64 key;
        quint32 from;
    };
    platform::MappedArray<Keyed> keyed;
    Keyed* keys = n ? mappedRoom(keyed, n) : nullptr;
    for (std::size_t i = 0; i < n; ++i)
        keys[i] = Keyed{values[i], quint32(i)};
    try {
        if (descending)
            parallelSort(
                keys, n, [](const Keyed& a, const Keyed& b) { return b.key < a.key; }, canceled);
        else
            parallelSort(
                keys, n, [](const Keyed& a, const Keyed& b) { return a.key < b.key; }, canceled);
    } catch (const Canceled&) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i)
        positions[i] = keys[i].from;
    return true;
}

bool ItemOrder::byText(const char* const* texts, std::size_t n, TextKind kind, bool descending,
                       quint32* positions, const std::atomic<bool>* canceled) {
    TextKeys keys;
    platform::MappedArray<Ranked> ranked;
    if (kind == Path) {
        // Few distinct folders hold many items: each distinct path is keyed and ranked once, and
        // the items are placed by counting.
        std::unordered_map<const char*, quint32> slotOf;
        platform::MappedArray<quint32> slotTable;
        quint32* slotOfItem = n ? mappedRoom(slotTable, n) : nullptr;
        for (std::size_t i = 0; i < n; ++i) {
            const quint32 slot = quint32(ranked.size());
            const auto [it, added] = slotOf.emplace(texts[i], slot);
            if (added) {
                const TextKey key = keys.make(texts[i], int(std::strlen(texts[i])), TextKeys::Name);
                mappedRoom(ranked, 1)[0] = Ranked{key, slot};
            }
            slotOfItem[i] = it->second;
        }
        std::sort(ranked.begin(), ranked.end(),
                  [&keys](const Ranked& a, const Ranked& b) { return keys.less(a.key, b.key); });
        std::vector<quint32> rankOfSlot(ranked.size());
        quint32 rank = 0;
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            if (i > 0 && keys.less(ranked[i - 1].key, ranked[i].key))
                ++rank;
            rankOfSlot[ranked[i].index] = rank;
        }
        const quint32 top = rank;
        std::vector<std::size_t> next(std::size_t(top) + 2, 0);
        for (std::size_t i = 0; i < n; ++i) {
            const quint32 r = rankOfSlot[slotOfItem[i]];
            ++next[std::size_t(descending ? top - r : r) + 1];
        }
        for (std::size_t r = 1; r < next.size(); ++r)
            next[r] += next[r - 1];
        for (std::size_t i = 0; i < n; ++i) {
            const quint32 r = rankOfSlot[slotOfItem[i]];
            positions[next[std::size_t(descending ? top - r : r)]++] = quint32(i);
        }
        return true;
    }
    // Names are mostly distinct: every text is keyed and the keys are sorted directly.
    Ranked* out = n ? mappedRoom(ranked, n) : nullptr;
    for (std::size_t i = 0; i < n; ++i) {
        if (canceled && (i & 0xFFFF) == 0 && canceled->load(std::memory_order_relaxed))
            return false;
        const char* text = texts[i];
        TextKey key;
        if (kind == Type) {
            int length = 0;
            const char* suffix = typeSuffix(text, &length);
            key = suffix ? keys.make(suffix, length, TextKeys::Type) : TextKey{0, 0, text, 0, 0};
        } else {
            key = keys.make(text, int(std::strlen(text)), TextKeys::Name);
        }
        out[i] = Ranked{key, quint32(i)};
    }
    try {
        parallelSort(
            out, n, [&keys](const Ranked& a, const Ranked& b) { return keys.less(a.key, b.key); }, canceled);
    } catch (const Canceled&) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i)
        positions[i] = out[descending ? n - 1 - i : i].index;
    return true;
}
