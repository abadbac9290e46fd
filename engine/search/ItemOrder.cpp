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
inline unsigned char foldAscii(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
}

// A key is a text's folded UTF-16 code units, each written as UTF-8 writes a code point of that
// value (one byte below 0x80, two below 0x800, else three). The bytes of two keys compare as their
// code units do, and a text of ASCII is its own key: the bytes of the name, folded.
int appendUnit(ushort unit, unsigned char* out) {
    if (unit < 0x80) {
        out[0] = static_cast<unsigned char>(unit);
        return 1;
    }
    if (unit < 0x800) {
        out[0] = static_cast<unsigned char>(0xC0 | (unit >> 6));
        out[1] = static_cast<unsigned char>(0x80 | (unit & 0x3F));
        return 2;
    }
    out[0] = static_cast<unsigned char>(0xE0 | (unit >> 12));
    out[1] = static_cast<unsigned char>(0x80 | ((unit >> 6) & 0x3F));
    out[2] = static_cast<unsigned char>(0x80 | (unit & 0x3F));
    return 3;
}

// What the sort moves for one text: the first 24 bytes of its key packed for quick comparisons
// (names often share a long start: "IMG_20190612_..."), the text's index, and the key's length,
// whose top bit marks a key written into the table of keys (a text that is not ASCII).
struct Ranked {
    quint64 packed[3]; // key bytes 0-7, 8-15 and 16-23, the first of each in the high bits; 0 past the end
    quint32 index;
    quint32 length;
};

constexpr quint32 kDecoded = 0x80000000u;
constexpr quint32 kPacked = 24;

inline void pack(Ranked* key, quint32 at, unsigned char byte) {
    key->packed[at / 8] |= quint64(byte) << (8 * (7 - at % 8));
}

// The keys of the texts of one sort. An ASCII key is the text itself, folded on the fly; the
// others are decoded, folded and written once into one table that goes back to the system with the
// sort.
class TextKeys {
public:
    enum Kind { Name, Type };

    TextKeys(const char* const* texts, std::size_t n, Kind kind) : texts(texts), textCount(n), kind(kind) {}

    // The key of an ASCII text i: one pass over its bytes (or over its type suffix). False for a
    // text that is not ASCII, whose key `make` writes. Several threads may make keys at once.
    bool makeAscii(quint32 i, Ranked* made) const {
        Ranked key{{0, 0, 0}, i, 0};
        int length = 0;
        const char* text = bytes(i, &length);
        quint32 count = 0;
        for (const char* c = text; length < 0 ? *c != '\0' : c < text + length; ++c, ++count) {
            if (static_cast<unsigned char>(*c) >= 0x80)
                return false;
            if (count < kPacked)
                pack(&key, count, foldAscii(*c));
        }
        key.length = count;
        *made = key;
        return true;
    }
    // The key of text i, any text. One thread at a time.
    Ranked make(quint32 i) {
        Ranked key{{0, 0, 0}, i, 0};
        if (makeAscii(i, &key))
            return key;
        int length = 0;
        const char* text = bytes(i, &length);
        if (length < 0)
            length = int(std::strlen(text));
        const QString decoded = QFile::decodeName(QByteArray::fromRawData(text, length));
        const QString folded = kind == Type ? decoded.toLower() : foldedKey(decoded);
        if (starts.empty())
            mappedRoom(starts, textCount); // read only for the keys written here
        const quint32 start = quint32(keyBytes.size());
        starts[i] = start;
        unsigned char* out = mappedRoom(keyBytes, std::size_t(folded.size()) * 3);
        quint32 size = 0;
        for (const QChar unit : folded)
            size += quint32(appendUnit(unit.unicode(), out + size));
        keyBytes.truncate(start + size);
        for (quint32 b = 0; b < kPacked && b < size; ++b)
            pack(&key, b, out[b]);
        key.length = size | kDecoded;
        return key;
    }
    // Byte order of the keys. Names hold no NUL, so equal packed bytes mean equal first 24 bytes
    // (or an end within them); the rest is compared only for the keys that share those.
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
    // Keys that share their first 24 bytes and are longer.
    __attribute__((noinline)) bool lessAfterPacked(const Ranked& a, const Ranked& b, quint32 lengthA,
                                                   quint32 lengthB) const {
        const quint32 common = std::min(lengthA, lengthB);
        const unsigned char* keyA = keyOf(a);
        const unsigned char* keyB = keyOf(b);
        for (quint32 i = kPacked; i < common; ++i) {
            const unsigned char ua = a.length & kDecoded ? keyA[i] : foldAscii(char(keyA[i]));
            const unsigned char ub = b.length & kDecoded ? keyB[i] : foldAscii(char(keyB[i]));
            if (ua != ub)
                return ua < ub;
        }
        return lengthA < lengthB;
    }
    // The written key of a text that is not ASCII; the text itself (to be folded) otherwise.
    const unsigned char* keyOf(const Ranked& key) const {
        if (key.length & kDecoded)
            return keyBytes.data() + starts[key.index];
        int unused = 0;
        return reinterpret_cast<const unsigned char*>(bytes(key.index, &unused));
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
    platform::MappedArray<unsigned char> keyBytes;
    platform::MappedArray<quint32> starts; // per text, where its written key starts in `keyBytes`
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

constexpr std::size_t kAlone = 1 << 16; // below this many items a thread costs more than it saves

int sortThreads() {
    return std::min(4, QThread::idealThreadCount());
}

// Runs each piece of work on a thread of its own (the first on this one); a cancel raised in one
// is raised again here once all have ended.
void inParallel(const std::vector<std::function<void()>>& work) {
    std::atomic<bool> stopped{false};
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
        if (!work.empty())
            work[0]();
    } catch (const Canceled&) {
        stopped = true;
    }
    for (std::thread& thread : threads)
        thread.join();
    if (stopped)
        throw Canceled{};
}

// [0, n) cut into as many pieces as a sort uses threads (one below kAlone), each run as
// `work(from, to)` on a thread of its own.
template <typename Work>
void inPieces(std::size_t n, Work work) {
    const std::size_t pieces = n < kAlone ? 1 : std::size_t(std::max(1, sortThreads()));
    std::vector<std::function<void()>> all;
    for (std::size_t p = 0; p < pieces; ++p)
        all.push_back([=] { work(n * p / pieces, n * (p + 1) / pieces); });
    inParallel(all);
}

// Sorts [data, data + n): large ranges in pieces on a few threads, then merged pairwise through a
// second table. Unstable, as std::sort is. Raises Canceled once `canceled` is set.
template <typename T, typename Less>
void parallelSort(T* data, std::size_t n, Less plainLess, const std::atomic<bool>* canceled) {
    const auto less = watching(plainLess, canceled);
    const int threads = sortThreads();
    if (n < kAlone || threads < 2) {
        std::sort(data, data + n, less);
        return;
    }
    const std::size_t pieces = std::size_t(threads);
    std::vector<std::size_t> bounds(pieces + 1);
    for (std::size_t i = 0; i <= pieces; ++i)
        bounds[i] = n * i / pieces;
    std::vector<std::function<void()>> sorts;
    for (std::size_t i = 0; i < pieces; ++i)
        sorts.push_back([&, i] { std::sort(data + bounds[i], data + bounds[i + 1], less); });
    inParallel(sorts);
    platform::MappedArray<T> spare;
    spare.useLargePages();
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

void ItemOrder::gather(const ResultItem* items, const quint32* order, std::size_t n, ResultItem* out) {
    // In the new order the items are scattered: each is fetched a few ahead.
    inPieces(n, [=](std::size_t from, std::size_t to) {
        constexpr std::size_t ahead = 16;
        for (std::size_t i = from; i < to; ++i) {
            if (i + ahead < to)
                __builtin_prefetch(&items[order[i + ahead]]);
            out[i] = items[order[i]];
        }
    });
}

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
    keyed.useLargePages();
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
    ranked.useLargePages();
    if (kind == Path) {
        // Few distinct folders hold many items: each distinct path is keyed and ranked once, and
        // the items are placed by counting.
        std::unordered_map<const char*, quint32> slotOf;
        std::vector<const char*> distinct;
        platform::MappedArray<quint32> slotTable;
        slotTable.useLargePages();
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
    // The ASCII keys are made side by side; the few others are decoded afterwards, one at a time.
    TextKeys keys(texts, n, kind == Type ? TextKeys::Type : TextKeys::Name);
    Ranked* out = n ? mappedRoom(ranked, n) : nullptr;
    std::atomic<std::size_t> others{0};
    std::atomic<bool> stopped{false};
    inPieces(n, [&](std::size_t from, std::size_t to) {
        constexpr std::size_t ahead = 16;
        std::size_t decoded = 0;
        for (std::size_t i = from; i < to; ++i) {
            if (canceled && (i & 0xFFFF) == 0 && canceled->load(std::memory_order_relaxed)) {
                stopped = true;
                return;
            }
            if (i + ahead < to)
                __builtin_prefetch(texts[i + ahead]);
            if (!keys.makeAscii(quint32(i), &out[i])) {
                out[i].length = kDecoded; // marks the key to make below
                ++decoded;
            }
        }
        others += decoded;
    });
    if (stopped)
        return false;
    for (std::size_t i = 0; others != 0 && i < n; ++i) {
        if (out[i].length == kDecoded) {
            out[i] = keys.make(quint32(i));
            --others;
        }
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
