// The window's start-up heap: what the window allocates after it starts on a
// huge page's boundary, in memory advised as huge pages, and blocks the size
// of its backing store stay on the heap. A compiler that leaves out the block
// that grows the heap, or a rounding that touches the room before it is
// advised, leaves the window in ordinary pages with nothing else to show it.

#include "platform/qt/start_up_heap.h"

#include "platform/qt/huge_pages.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

struct Mapping {
    std::uintptr_t Start = 0, End = 0;
    QString Name;
    QStringList Flags;
};

// The mapping of this process that holds address, as the system lists it.
std::optional<Mapping> MappingOf(const void* address)
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::optional<Mapping> found;
    for (const QByteArray& raw : maps.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw);
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        if (words[0].contains(QLatin1Char('-')) && !words[0].endsWith(QLatin1Char(':'))) {
            if (found)
                break;  // its flags come before the next mapping
            const QStringList range = words[0].split(QLatin1Char('-'));
            const std::uintptr_t start = range[0].toULongLong(nullptr, 16);
            const std::uintptr_t end = range[1].toULongLong(nullptr, 16);
            if (start <= at && at < end)
                found = Mapping{start, end, words.size() > 5 ? words[5] : QString(), {}};
        } else if (found && words[0] == QLatin1String("VmFlags:")) {
            found->Flags = words.mid(1);
        }
    }
    return found;
}

TEST(StartUpHeap, WhatTheWindowAllocatesStartsInHugePages)
{
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the heap is the C library's only without the address sanitizer";
#else
    const StartUpHeap heap;
    void* first = std::malloc(64 * 1024);
    void* backingStore = std::malloc(800 * 640 * 4);
    // The first block after the set-aside part begins the first huge page
    // (after its one size word).
    EXPECT_EQ((reinterpret_cast<std::uintptr_t>(first) - sizeof(std::size_t) * 2) % kHugePage, 0u);
    for (void* block : {first, backingStore}) {
        const auto mapping = MappingOf(block);
        ASSERT_TRUE(mapping);
        EXPECT_EQ(mapping->Name, QStringLiteral("[heap]"));
        EXPECT_TRUE(mapping->Flags.contains(QStringLiteral("hg"))) << mapping->Flags.join(QLatin1Char(' ')).toStdString();
    }
    std::free(backingStore);
    std::free(first);
#endif
}

}  // namespace
