#include "platform/qt/start_up_heap.h"

#include "platform/qt/huge_pages.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// Blocks up to this size come from the heap rather than a mapping of their
// own: the window's backing store at 1x (some 2 MB) among them.
constexpr int kLargestHeapBlock = 4 << 20;
// What the heap grows by at a time, and keeps when it gives memory back.
constexpr int kHeapRoom = 8 << 20;
// The malloc chunk's overhead on a block: one size word.
constexpr std::size_t kChunkOverhead = sizeof(std::size_t);

}  // namespace

StartUpHeap::StartUpHeap()
{
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TOP_PAD, kHeapRoom);
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // A block a little larger than the free top of the heap grows the heap by
    // the room and touches only the heap's old end (volatile: a block freed
    // unused would be left out by the compiler).
    void* volatile grower = std::malloc(mallinfo2().keepcost + 64);
    std::free(grower);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t start = HugePageAbove(before);
    const std::uintptr_t end = HugePageBelow(after);
    if (end <= start || madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE) != 0)
        return;
    // The free top of the heap now reaches from below start to after; the
    // block up to start is set aside, so that the next block begins there.
    // (Should the free top not end at the heap's end, as with another
    // allocator in its place, nothing is set aside.)
    const std::uintptr_t top = after - mallinfo2().keepcost;
    if (top < start && start - top < 2 * kHugePage && start - top > 2 * kChunkOverhead + 64)
        setAside_ = std::malloc(start - top - kChunkOverhead);
#endif
}

StartUpHeap::~StartUpHeap() { std::free(setAside_); }
