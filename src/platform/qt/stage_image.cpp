#include "platform/qt/stage_image.h"

#include "platform/qt/huge_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace {

// From half a huge page on, the stage takes huge pages. On an X server in a
// virtual machine a page fault of fresh memory costs 10 to 15 us; filling
// the stage at 1x (1.9 MB) took 468 of them, a tenth of the start-up's CPU
// time, and one huge page (2 MB) takes one fault: 31 alternating starts to
// the painted title went from 1.18 to 1.11 times the minimal Qt program's
// CPU time. At a 4K full screen (33 MB) the same saves some 6,400 faults.
// Below half a huge page the ordinary allocation wastes less memory.
constexpr std::size_t kLargeBytes = 1u << 20;
// Four times an 8K screen: a stage larger than this is a size gone wrong,
// not one to try to allocate.
constexpr std::size_t kMostBytes = std::size_t{4} * 7680 * 4320 * 4;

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

QImage NewStageImage(QSize size)
{
    constexpr QImage::Format kFormat = QImage::Format_RGB32;
    if (size.isEmpty())
        return QImage(size, kFormat);
    const std::size_t line = static_cast<std::size_t>(size.width()) * 4;
    const std::size_t bytes = line * static_cast<std::size_t>(size.height());
    if (bytes > kMostBytes)
        return QImage();
    if (bytes < kLargeBytes)
        return QImage(size, kFormat);
    // Room to start on a huge page's boundary and to end on one: the system
    // backs only whole huge pages of the range with them.
    const std::size_t hugeBytes = HugePageAbove(bytes);
    const std::size_t length = hugeBytes + kHugePage;
    void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        return QImage(size, kFormat);
    const auto address = reinterpret_cast<std::uintptr_t>(base);
    auto* start = reinterpret_cast<uchar*>(HugePageAbove(address));
#ifdef MADV_HUGEPAGE
    madvise(start, hugeBytes, MADV_HUGEPAGE);
#endif
    return QImage(start, size.width(), size.height(), static_cast<qsizetype>(line), kFormat, Unmap,
                  new Mapping{base, length});
}
