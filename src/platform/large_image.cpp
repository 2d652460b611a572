#include "platform/large_image.h"

#include "platform/huge_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace {

// From half a huge page on, an image takes huge pages. On an X server in a
// virtual machine a page fault of fresh memory costs 10 to 15 us: filling
// the stage at 1x (1.9 MB) took 468 of them, a tenth of the start-up's CPU
// time, where one huge page (2 MB) takes one fault; 31 alternating starts
// to the painted title went from 1.18 to 1.11 times the minimal Qt
// program's CPU time. At a 4K full screen the stage (33 MB) saves some
// 6,400 faults and the shop's scaled pictures (34 MB) as many. Below half a
// huge page the ordinary allocation wastes less memory.
constexpr std::size_t kLargeBytes = 1u << 20;

struct Mapping {
    void* Base;
    std::size_t Length;
};

void Unmap(void* info)
{
    const auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->Base, mapping->Length);
    delete mapping;
}

}  // namespace

QImage NewLargeImage(QSize size, QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (size.isEmpty() || depth % 8 != 0)
        return QImage(size, format);
    // Qt's scan lines are whole 32-bit words.
    const std::size_t line = (static_cast<std::size_t>(size.width()) * (depth / 8) + 3) & ~std::size_t{3};
    const std::size_t bytes = line * static_cast<std::size_t>(size.height());
    if (bytes < kLargeBytes)
        return QImage(size, format);
    // Room to start on a huge page's boundary and to end on one: the system
    // backs only whole huge pages of the range with them.
    const std::size_t hugeBytes = HugePageAbove(bytes);
    const std::size_t length = hugeBytes + kHugePage;
    void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        return QImage(size, format);
    const auto address = reinterpret_cast<std::uintptr_t>(base);
    auto* start = reinterpret_cast<uchar*>(HugePageAbove(address));
#ifdef MADV_HUGEPAGE
    madvise(start, hugeBytes, MADV_HUGEPAGE);
#endif
    return QImage(start, size.width(), size.height(), static_cast<qsizetype>(line), format, Unmap,
                  new Mapping{base, length});
}
