/*
 * Counts the slots of a ConversionBudget: acquire waits on a condition variable until a slot frees
 * or the cancel flag is seen, tryAcquire takes one only when free, and each Lease gives its slot
 * back through release when destroyed or overwritten.
 */
#include "engine/content/ConversionBudget.h"

#include <algorithm>
#include <chrono>

ConversionBudget::ConversionBudget(qint64 totalBytes, int slotCount)
    : m_slots(std::max(1, slotCount)), m_share(std::min(kMaxShare, totalBytes / std::max(1, slotCount))) {}

int ConversionBudget::slotsFor(int threads) {
    return std::clamp(threads, 1, kMaxSlots);
}

ConversionBudget::Lease& ConversionBudget::Lease::operator=(Lease&& other) noexcept {
    if (this != &other) {
        // The slot this lease held is freed first, else it would stay taken.
        if (m_budget)
            m_budget->release();
        m_budget = other.m_budget;
        other.m_budget = nullptr;
    }
    return *this;
}

ConversionBudget::Lease::~Lease() {
    if (m_budget)
        m_budget->release();
}

qint64 ConversionBudget::Lease::share() const {
    return m_budget ? m_budget->share() : 0;
}

ConversionBudget::Lease ConversionBudget::acquire(const std::atomic<bool>* canceled) {
    std::unique_lock<std::mutex> locker(m_lock);
    while (m_used >= m_slots) {
        if (canceled && canceled->load())
            return Lease();
        // Timed wait, so a cancel is noticed within kCancelPoll milliseconds.
        m_freed.wait_for(locker, std::chrono::milliseconds(kCancelPoll));
    }
    // Checked again, so a cancelled request takes no slot that just freed.
    if (canceled && canceled->load())
        return Lease();
    ++m_used;
    return Lease(this);
}

ConversionBudget::Lease ConversionBudget::tryAcquire() {
    std::lock_guard<std::mutex> locker(m_lock);
    if (m_used >= m_slots)
        return Lease();
    ++m_used;
    return Lease(this);
}

void ConversionBudget::release() {
    {
        std::lock_guard<std::mutex> locker(m_lock);
        --m_used;
    }
    // One slot freed wakes one waiter.
    m_freed.notify_one();
}
