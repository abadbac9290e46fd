#pragma once

#include <QtGlobal>
#include <atomic>
#include <condition_variable>
#include <mutex>

// The memory that text conversions run as programs of their own (the PDF extractor) may take
// together, shared by every search of the engine: a conversion first takes one of a few slots,
// and its program then runs limited to the slot's share of the total (the limit of its address
// space). When every slot is taken a conversion waits for one. So however many threads convert,
// hostile documents that make their converters grow to the limit take the total at most.
//
// Thread-safe.
class ConversionBudget {
public:
    static constexpr qint64 kDefaultTotal = qint64(4) << 30;
    // No converter gets more than this, however large the total.
    static constexpr qint64 kMaxShare = qint64(2) << 30;
    static constexpr int kMaxSlots = 4;

    // `slotCount` conversions at a time, each limited to `totalBytes / slotCount` (at most kMaxShare).
    ConversionBudget(qint64 totalBytes, int slotCount);
    ConversionBudget(const ConversionBudget&) = delete;
    ConversionBudget& operator=(const ConversionBudget&) = delete;

    // The slots for `threads` converting threads: one each, up to kMaxSlots.
    static int slotsFor(int threads);

    // Holds a slot until destroyed; an empty lease holds none.
    class Lease {
    public:
        Lease() = default;
        Lease(Lease&& other) noexcept : m_budget(other.m_budget) { other.m_budget = nullptr; }
        Lease& operator=(Lease&& other) noexcept;
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        explicit operator bool() const { return m_budget != nullptr; }
        // The memory the holder may give its program; 0 for an empty lease.
        qint64 share() const;

    private:
        friend class ConversionBudget;
        explicit Lease(ConversionBudget* budget) : m_budget(budget) {}
        ConversionBudget* m_budget = nullptr;
    };

    // Waits for a free slot; an empty lease when `canceled` (may be null) is set first. The flag
    // is looked at every `kCancelPoll` milliseconds.
    Lease acquire(const std::atomic<bool>* canceled);
    // A slot when one is free at once, else an empty lease.
    Lease tryAcquire();

    qint64 share() const { return m_share; }
    int slotCount() const { return m_slots; }
    // Slots taken now (a hint: another thread may take or free one at any moment).
    int inUse() const { return m_used.load(std::memory_order_relaxed); }

    static constexpr int kCancelPoll = 50;

private:
    void release();

    const int m_slots;
    const qint64 m_share;
    mutable std::mutex m_lock;
    std::condition_variable m_freed;
    std::atomic<int> m_used{0}; // changed under m_lock; read without it by inUse
};
