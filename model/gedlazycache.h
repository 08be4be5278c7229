#pragma once
// A cache a record fills on first use, made only then: most records of a
// large file never have theirs filled, and an empty one costs one pointer
// instead of the whole cache. A copy starts empty, as a fresh record would.
// What it promises to threads is the document's rule (CGedDocument).
#include <atomic>

template <class T>
class TGedLazyCache
{
public:
    TGedLazyCache() = default;
    TGedLazyCache(const TGedLazyCache &) {}
    TGedLazyCache &operator=(const TGedLazyCache &)
    {
        Reset();
        return *this;
    }
    ~TGedLazyCache() { delete m_value.load(std::memory_order_acquire); }

    // The cache, made empty on first use. Even two threads that ask at once
    // get the same one; what they may do with it is the document's rule.
    T &Get() const
    {
        T *value = m_value.load(std::memory_order_acquire);
        if (!value) {
            T *made = new T();
            if (m_value.compare_exchange_strong(value, made, std::memory_order_acq_rel))
                value = made;
            else
                delete made; // value now holds the one the other thread made
        }
        return *value;
    }
    T *operator->() const { return &Get(); }
    T &operator*() const { return Get(); }

    // Whether the cache was made, without making it.
    bool Exists() const { return m_value.load(std::memory_order_acquire) != nullptr; }
    // Empties the cache (and frees it).
    void Reset() { delete m_value.exchange(nullptr, std::memory_order_acq_rel); }

private:
    mutable std::atomic<T *> m_value{nullptr};
};
