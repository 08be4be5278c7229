#include "foundation/cmnhugeheap.h"

#include "foundation/cmnasan.h"

#if defined(__linux__) && defined(__GLIBC__) && !ROOTMERE_ASAN
#define ROOTMERE_HUGE_HEAP 1
#else
#define ROOTMERE_HUGE_HEAP 0
#endif

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <cstdint>

void CmnAdviseHugeBlock(void *data, std::size_t size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (start + size) & ~(kHugePage - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

#if ROOTMERE_HUGE_HEAP
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// glibc gives each thread arena heaps of this size, each reserved at an
// address that is a multiple of it, its start writable and the rest made so
// as the heap grows. The main arena grows the program break instead.
constexpr std::uintptr_t kArenaHeapBytes = std::uintptr_t(64) << 20;
// How far the program break moves at a time once a large file is read:
// many huge pages, so that most of each step is untouched when it is marked.
constexpr int kTopPadBytes = 32 << 20;
// Blocks up to this size come from the heaps, which ask for huge pages,
// rather than from mappings of their own, which do not. glibc moves its
// threshold this high by itself once such a block is freed.
constexpr int kMmapThresholdBytes = 4 << 20;

// The start of a thread arena's heap, as glibc lays it out.
struct CArenaHeapStart
{
    void *arena;
    void *previous;
    std::size_t size;
    std::size_t writableSize;
};

struct CMapping
{
    std::uintptr_t start;
    std::uintptr_t end;
    bool writable;     // rw-p
    bool inaccessible; // ---p
    bool anonymous;
    bool programBreak; // [heap]
};

std::mutex g_mutex;
std::atomic<bool> g_prepared{false};
// The program break's memory, as far as it was marked.
std::atomic<std::uintptr_t> g_breakStart{0};
std::atomic<std::uintptr_t> g_breakMarked{0};
// The thread arena heap this thread's allocations came from when it was
// last looked at.
thread_local std::uintptr_t t_heapSeen = 0;

std::vector<CMapping> readMappings()
{
    std::vector<CMapping> mappings;
    const int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return mappings;
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        text.append(buffer, std::size_t(got));
    }
    ::close(fd);

    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        // start-end perms offset device inode [path]
        char *rest = nullptr;
        CMapping mapping{};
        mapping.start = std::uintptr_t(std::strtoull(line.c_str(), &rest, 16));
        if (!rest || *rest != '-')
            continue;
        mapping.end = std::uintptr_t(std::strtoull(rest + 1, &rest, 16));
        if (!rest || std::strlen(rest) < 6)
            continue;
        const char *perms = rest + 1;
        mapping.writable = perms[0] == 'r' && perms[1] == 'w' && perms[3] == 'p';
        mapping.inaccessible = perms[0] == '-' && perms[1] == '-' && perms[2] == '-' && perms[3] == 'p';
        // Past the offset and the device to the inode, 0 for anonymous memory.
        const char *field = perms + 4;
        for (int skip = 0; skip < 2; ++skip) {
            while (*field == ' ')
                ++field;
            while (*field && *field != ' ')
                ++field;
        }
        const unsigned long long inode = std::strtoull(field, &rest, 10);
        while (rest && *rest == ' ')
            ++rest;
        const bool noPath = !rest || *rest == '\0';
        mapping.programBreak = rest && std::strcmp(rest, "[heap]") == 0;
        mapping.anonymous = inode == 0 && (noPath || mapping.programBreak);
        mappings.push_back(mapping);
    }
    return mappings;
}

// Marks the program break. Each stretch it grows by is a mapping of its own
// until marked, so this runs again whenever it has grown.
void markProgramBreak(const std::vector<CMapping> &mappings)
{
    for (const CMapping &mapping : mappings) {
        if (!mapping.programBreak || !mapping.writable)
            continue;
        ::madvise(reinterpret_cast<void *>(mapping.start), mapping.end - mapping.start, MADV_HUGEPAGE);
        if (g_breakStart == 0 || mapping.start < g_breakStart)
            g_breakStart = mapping.start;
        if (mapping.end > g_breakMarked)
            g_breakMarked = mapping.end;
    }
}

// Marks the thread arena heap at heap and makes all of it writable at once:
// grown a page at a time, its growing end would never hold a whole huge
// page. Only memory laid out as such a heap is touched: anonymous, a
// writable start as long as the heap itself says, the rest reserved.
void markArenaHeap(const std::vector<CMapping> &mappings, std::uintptr_t heap)
{
    const std::uintptr_t heapEnd = heap + kArenaHeapBytes;
    std::uintptr_t covered = heap;
    std::uintptr_t writableEnd = heap;
    for (const CMapping &mapping : mappings) {
        if (mapping.end <= heap || mapping.start >= heapEnd)
            continue;
        if (!mapping.anonymous || mapping.programBreak || mapping.start > covered)
            return;
        if (mapping.writable) {
            if (writableEnd != covered)
                return; // writable after reserved: not a heap
            writableEnd = std::min(mapping.end, heapEnd);
        } else if (!mapping.inaccessible) {
            return;
        }
        covered = std::min(mapping.end, heapEnd);
    }
    if (covered != heapEnd || writableEnd == heap)
        return;
    const auto *start = reinterpret_cast<const CArenaHeapStart *>(heap);
    if (start->size > kArenaHeapBytes || start->writableSize > kArenaHeapBytes)
        return;
    if (writableEnd < heapEnd && start->writableSize != writableEnd - heap)
        return;
    if (::madvise(reinterpret_cast<void *>(heap), kArenaHeapBytes, MADV_HUGEPAGE) != 0)
        return;
    if (writableEnd < heapEnd)
        ::mprotect(reinterpret_cast<void *>(writableEnd), heapEnd - writableEnd, PROT_READ | PROT_WRITE);
}
} // namespace

void CmnPrepareHugeHeap()
{
    if (g_prepared)
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_prepared)
        return;
    // A system that counts every writable page against a hard limit would
    // pay for whole heaps made writable in advance: leave it alone.
    const int fd = ::open("/proc/sys/vm/overcommit_memory", O_RDONLY | O_CLOEXEC);
    char mode = '0';
    if (fd >= 0) {
        if (::read(fd, &mode, 1) != 1)
            mode = '0';
        ::close(fd);
    }
    if (mode == '2')
        return;
    ::mallopt(M_TOP_PAD, kTopPadBytes);
    ::mallopt(M_MMAP_THRESHOLD, kMmapThresholdBytes);
    g_prepared = true;
}

void CmnAdviseHugeHeap()
{
    if (!g_prepared)
        return;
    // Where this thread's allocations come from now.
    void *probe = std::malloc(64);
    const auto address = reinterpret_cast<std::uintptr_t>(probe);
    std::free(probe);
    const auto programBreak = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    const std::uintptr_t breakStart = g_breakStart;
    const bool fromBreak = breakStart != 0 && address >= breakStart && address < programBreak;
    const std::uintptr_t heap = address & ~(kArenaHeapBytes - 1);
    if (fromBreak ? programBreak <= g_breakMarked : heap == t_heapSeen)
        return;

    std::lock_guard<std::mutex> lock(g_mutex);
    const std::vector<CMapping> mappings = readMappings();
    markProgramBreak(mappings);
    if (fromBreak)
        return;
    bool inBreak = false;
    for (const CMapping &mapping : mappings)
        if (mapping.programBreak && address >= mapping.start && address < mapping.end)
            inBreak = true;
    if (!inBreak)
        markArenaHeap(mappings, heap);
    t_heapSeen = heap;
}

#else

void CmnPrepareHugeHeap()
{
}

void CmnAdviseHugeHeap()
{
}

#endif
