#pragma once
// How a picture is brought to the stage's scale: the View menu's two filters.

#include <QImage>
#include <QSize>

// The View menu's choice for pictures.
enum class PictureFilter {
    // Each picture pixel becomes a block of whole device pixels where the
    // scale allows; between whole factors each device pixel takes the
    // colours of the picture pixels it covers, in the share it covers of
    // them, as if the picture were enlarged in blocks of the next whole
    // factor and then smoothly brought down: the pixels stay sharp and
    // evenly sized, only their seams are blended.
    Sharp,
    Smooth,  // smooth scaling
};

// The picture at size, by the filter. The same image at its own size.
QImage ScalePicture(const QImage& picture, QSize size, PictureFilter filter);
