#pragma once
// The heap the window starts with, in huge pages where the system offers
// them. Before its first paint the window fills some 4 MB of fresh memory:
// the fonts, the widgets and the backing store the window is painted into
// (2 MB at 1x). In ordinary pages that is a thousand page faults, which in a
// virtual machine cost some 12 microseconds each, a fifth of the start; in
// huge pages it is two or three.
//
// The heap is grown once by a room of several huge pages and the room is
// advised as huge pages; the rest of the huge page the heap ends in is set
// aside, so that what the window allocates next starts on a huge page's
// boundary. Blocks up to the backing store's size are kept on the heap.
// Elsewhere than on Linux with the GNU C library it does nothing.

class StartUpHeap {
public:
    // Call first thing in main, before Qt allocates.
    StartUpHeap();
    ~StartUpHeap();
    StartUpHeap(const StartUpHeap&) = delete;
    StartUpHeap& operator=(const StartUpHeap&) = delete;

private:
    // The heap below the room's first huge page, allocated and never touched.
    void* setAside_ = nullptr;
};
