#pragma once
// Images of a megabyte and more, made anew at each size of the stage: the
// stage itself and the pictures scaled to it. Their memory comes in huge
// pages where the system offers them, so that a new image does not pay for
// hundreds or thousands of page faults before it is first drawn.

#include <QImage>
#include <QSize>

// An image of size and format, not filled; a null image when there is no
// memory for it.
QImage NewLargeImage(QSize size, QImage::Format format);
