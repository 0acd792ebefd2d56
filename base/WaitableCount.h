#pragma once
// A count that one thread raises and others wait on until it reaches what they need, as
// rows of a wavefront publish how far they have got. A waiter spins only briefly (the
// count is usually just ahead of it on a quiet machine) and then sleeps in the kernel, so
// on a busy machine, or with more threads than free cores, waiting costs no processor time
// and the thread it waits for gets the core. Raising the count wakes sleepers only when
// there are any.

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <climits>

class CWaitableCount {
public:
    // Raises the count to `value` (never lowers it; one thread raises it).
    void Publish(int value) {
        m_value.store(value, std::memory_order_seq_cst);
        if (m_sleepers.load(std::memory_order_seq_cst) > 0)
            Futex(FUTEX_WAKE_PRIVATE, INT_MAX);
    }

    int Current() const { return m_value.load(std::memory_order_acquire); }

    // Returns the count once it is at least `wanted`; what was published before it
    // reached that is visible to the caller.
    int WaitFor(int wanted) {
        int value = m_value.load(std::memory_order_acquire);
        for (int spin = 0; value < wanted && spin < kSpins; ++spin) {
            Relax();
            value = m_value.load(std::memory_order_acquire);
        }
        if (value >= wanted)
            return value;
        // Announced before the count is read again: either Publish sees the sleeper, or
        // this read sees the new count (both sides are sequentially consistent), and the
        // kernel sleeps only while the count is still the value read.
        m_sleepers.fetch_add(1, std::memory_order_seq_cst);
        while ((value = m_value.load(std::memory_order_seq_cst)) < wanted)
            Futex(FUTEX_WAIT_PRIVATE, value);
        m_sleepers.fetch_sub(1, std::memory_order_relaxed);
        return value;
    }

private:
    static constexpr int kSpins = 200;  // a few microseconds at most

    static void Relax() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }

    void Futex(int op, int value) {
        static_assert(sizeof(std::atomic<int>) == sizeof(int) && std::atomic<int>::is_always_lock_free,
                      "the kernel waits on the count's own word");
        syscall(SYS_futex, reinterpret_cast<int*>(&m_value), op, value, nullptr, nullptr, 0);
    }

    std::atomic<int> m_value{0};
    std::atomic<int> m_sleepers{0};
};
