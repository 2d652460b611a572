#include "platform/qt/stage_image.h"

#include "platform/qt/huge_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace {

// Below this an ordinary allocation is as quick. Measured on an X server in
// a virtual machine, each page fault of the first paint costs some 1.5 us:
// the full-screen stage at 4K (33 MB, 6,400 faults fewer in huge pages)
// starts 7 to 10 ms sooner, 6 to 8 % of its start-up, while the stage at 1x
// (1.9 MB, 470 faults) gains less than the runs' spread. From this size on
// the faults saved are worth some 5 % of a start-up.
constexpr std::size_t kLargeBytes = 8u << 20;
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
