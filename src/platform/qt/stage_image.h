#pragma once
// The stage's image in the window: 1.9 MB at 1x, as large as the screen at a
// full screen (33 MB at 4K), in huge pages where the system offers them
// (platform/large_image.h).

#include <QImage>
#include <QSize>

// An image of size in the stage's format (32-bit, opaque), not filled; a
// null image when it cannot be had (far larger than any screen, or no
// memory for it).
QImage NewStageImage(QSize size);
