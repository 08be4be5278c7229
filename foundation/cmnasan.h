#pragma once
// AddressSanitizer marks for memory the program hands out itself. A pool's
// block is one live heap block to the sanitizer, so without these marks a
// use of a slot that was given back, or never handed out, goes unseen.
// In a build without AddressSanitizer every call compiles to nothing.
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define ROOTMERE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROOTMERE_ASAN 1
#endif
#endif
#ifndef ROOTMERE_ASAN
#define ROOTMERE_ASAN 0
#endif

#if ROOTMERE_ASAN
#include <sanitizer/asan_interface.h>
#endif

constexpr bool CmnAsanActive = ROOTMERE_ASAN != 0;

// Any access to the region is reported until it is unpoisoned.
inline void CmnAsanPoison(const volatile void *address, std::size_t size)
{
#if ROOTMERE_ASAN
    ASAN_POISON_MEMORY_REGION(address, size);
#else
    (void)address;
    (void)size;
#endif
}

inline void CmnAsanUnpoison(const volatile void *address, std::size_t size)
{
#if ROOTMERE_ASAN
    ASAN_UNPOISON_MEMORY_REGION(address, size);
#else
    (void)address;
    (void)size;
#endif
}

// Whether an access to the byte would be reported; always false without
// AddressSanitizer. Asking does not access the byte.
inline bool CmnAsanIsPoisoned(const volatile void *address)
{
#if ROOTMERE_ASAN
    return __asan_address_is_poisoned(address) != 0;
#else
    (void)address;
    return false;
#endif
}
