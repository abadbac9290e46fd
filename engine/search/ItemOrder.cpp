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

// QChar::toCaseFolded, QString::toLower and every ASCII-compatible file-name codec agree on ASCII:
// only A-Z change.
inline ushort foldAscii(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
}

// What the sort moves for one text: its first twelve code units packed for quick comparisons
// (names often share a long start: "IMG_20190612_..."), the text's index, and its length, whose top
// bit marks a key decoded into the table of keys (a text that is not ASCII).
struct Ranked {
    quint64 packed[3]; // code units 0-3, 4-7 and 8-11, the first of each in the high bits; 0 past the end
    quint32 index;
    quint32 length;
};

constexpr quint32 kDecoded = 0x80000000u;
constexpr quint32 kPacked = 12;

// The keys of the texts of one sort. An ASCII key is folded on the fly from the text itself; the
// others are decoded and folded once into one table that goes back to the system with the sort.
class TextKeys {
public:
    enum Kind { Name, Type };

    TextKeys(const char* const* texts, std::size_t n, Kind kind) : texts(texts), textCount(n), kind(kind) {}

    // The key of text i: one pass over its bytes (or over its type suffix).
    Ranked make(quint32 i) {
        Ranked key{{0, 0, 0}, i, 0};
        int length = 0;
        const char* text = bytes(i, &length);
        bool ascii = true;
        quint32 count = 0;
        for (const char* c = text; length < 0 ? *c != '\0' : c < text + length; ++c, ++count) {
            if (static_cast<unsigned char>(*c) >= 0x80) {
                ascii = false;
                break;
            }
            if (count < kPacked)
                key.packed[count / 4] |= quint64(foldAscii(*c)) << (16 * (3 - count % 4));
        }
        if (ascii) {
            key.length = count;
            return key;
        }
        if (length < 0)
            length = int(std::strlen(text));
        const QString decoded = QFile::decodeName(QByteArray::fromRawData(text, length));
        const QString folded = kind == Type ? decoded.toLower() : foldedKey(decoded);
        const quint32 size = quint32(folded.size());
        if (starts.empty())
            mappedRoom(starts, textCount); // read only for the keys written here
        starts[i] = quint32(units.size());
        key.length = size | kDecoded;
        if (size != 0)
            std::memcpy(mappedRoom(units, size), folded.utf16(), size * sizeof(ushort));
        key.packed[0] = key.packed[1] = key.packed[2] = 0;
        for (quint32 u = 0; u < kPacked && u < size; ++u)
            key.packed[u / 4] |= quint64(folded.at(int(u)).unicode()) << (16 * (3 - u % 4));
        return key;
    }
    // Code-unit order. Names hold no NUL, so equal packed units mean equal first twelve units (or
    // an end within them); the rest is compared only for the keys that share those.
    bool less(const Ranked& a, const Ranked& b) const {
        if (a.packed[0] != b.packed[0])
            return a.packed[0] < b.packed[0];
        if (a.packed[1] != b.packed[1])
            return a.packed[1] < b.packed[1];
        if (a.packed[2] != b.packed[2])
            return a.packed[2] < b.packed[2];
        const quint32 lengthA = a.length & ~kDecoded;
        const quint32 lengthB = b.length & ~kDecoded;
        if (lengthA <= kPacked || lengthB <= kPacked)
            return lengthA < lengthB;
        return lessAfterPacked(a, b, lengthA, lengthB);
    }

private:
    // Keys that share their first twelve units and are longer.
    __attribute__((noinline)) bool lessAfterPacked(const Ranked& a, const Ranked& b, quint32 lengthA,
                                                   quint32 lengthB) const {
        const quint32 common = std::min(lengthA, lengthB);
        int unused = 0;
        const char* textA = a.length & kDecoded ? nullptr : bytes(a.index, &unused);
        const char* textB = b.length & kDecoded ? nullptr : bytes(b.index, &unused);
        if (textA && textB) {
            for (quint32 i = kPacked; i < common; ++i) {
                const ushort ua = foldAscii(textA[i]);
                const ushort ub = foldAscii(textB[i]);
                if (ua != ub)
                    return ua < ub;
            }
        } else {
            for (quint32 i = kPacked; i < common; ++i) {
                const ushort ua = textA ? foldAscii(textA[i]) : units[starts[a.index] + i];
                const ushort ub = textB ? foldAscii(textB[i]) : units[starts[b.index] + i];
                if (ua != ub)
                    return ua < ub;
            }
        }
        return lengthA < lengthB;
    }
    // The bytes the key of text i is made of; `length` -1 for a whole text up to its NUL.
    const char* bytes(quint32 i, int* length) const {
        *length = -1;
        if (kind == Name)
            return texts[i];
        const char* suffix = ItemOrder::typeSuffix(texts[i], length);
        return suffix ? suffix : "";
    }

    const char* const* texts;
    std::size_t textCount;
    Kind kind;
    platform::MappedArray<ushort> units;
    platform::MappedArray<quint32> starts; // per text, where its decoded key starts in `units`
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
    platform::MappedArray<Ranked> ranked;
    if (kind == Path) {
        // Few distinct folders hold many items: each distinct path is keyed and ranked once, and
        // the items are placed by counting.
        std::unordered_map<const char*, quint32> slotOf;
        std::vector<const char*> distinct;
        platform::MappedArray<quint32> slotTable;
        quint32* slotOfItem = n ? mappedRoom(slotTable, n) : nullptr;
        for (std::size_t i = 0; i < n; ++i) {
            const auto [it, added] = slotOf.emplace(texts[i], quint32(distinct.size()));
            if (added)
                distinct.push_back(texts[i]);
            slotOfItem[i] = it->second;
        }
        TextKeys keys(distinct.data(), distinct.size(), TextKeys::Name);
        Ranked* out = distinct.empty() ? nullptr : mappedRoom(ranked, distinct.size());
        for (std::size_t slot = 0; slot < distinct.size(); ++slot)
            out[slot] = keys.make(quint32(slot));
        const auto less = [&keys](const Ranked& a, const Ranked& b) { return keys.less(a, b); };
        std::sort(ranked.begin(), ranked.end(), less);
        std::vector<quint32> rankOfSlot(ranked.size());
        quint32 rank = 0;
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            if (i > 0 && less(ranked[i - 1], ranked[i]))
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
    // Names are mostly distinct: every text is keyed and the keys are sorted directly. The texts
    // lie scattered over their pool: each is fetched a few ahead.
    TextKeys keys(texts, n, kind == Type ? TextKeys::Type : TextKeys::Name);
    Ranked* out = n ? mappedRoom(ranked, n) : nullptr;
    constexpr std::size_t ahead = 16;
    for (std::size_t i = 0; i < n; ++i) {
        if (canceled && (i & 0xFFFF) == 0 && canceled->load(std::memory_order_relaxed))
            return false;
        if (i + ahead < n)
            __builtin_prefetch(texts[i + ahead]);
        out[i] = keys.make(quint32(i));
    }
    try {
        parallelSort(
            out, n, [&keys](const Ranked& a, const Ranked& b) { return keys.less(a, b); }, canceled);
    } catch (const Canceled&) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i)
        positions[i] = out[descending ? n - 1 - i : i].index;
    return true;
}
