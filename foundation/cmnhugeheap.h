#pragma once
// Huge pages for the memory malloc hands out while a large file is read.
// Reading a file of millions of lines touches hundreds of megabytes of fresh
// heap; touched in 4 KB pages that is one page fault per page, and on a
// virtual machine the faults, not the parsing, are most of the wait. The
// system's allocator asks for huge pages only when told so from outside the
// program, so the loader asks the kernel itself.
//
// Everything here is a wish: where the kernel, the allocator or a sanitizer
// does not play along, nothing changes but time.
#include <cstddef>

// Makes the allocator grow its heaps in steps of many huge pages, so that a
// fresh stretch of heap is whole huge pages when it is first touched. Cheap
// after the first call.
void CmnPrepareHugeHeap();

// Marks the whole huge pages inside [data, data + size) as wanting huge
// pages; for a large buffer about to be filled.
void CmnAdviseHugeBlock(void *data, std::size_t size);

// Marks the heap memory that the calling thread's allocator hands out from
// now on as wanting huge pages, when it has grown into memory not yet
// marked. Cheap when nothing changed: callers may call it every few thousand
// allocations.
void CmnAdviseHugeHeap();
