#include "platform/image_canvas.h"

#include "platform/stage_geometry.h"
#include "platform/stored_picture.h"

#include <algorithm>
#include <vector>

namespace {

QColor ToQColor(Rgb c) { return QColor(c.R, c.G, c.B); }

// The height the window's font has before a screen chooses one.
constexpr int kInitialCellHeight = 16;

// The drawn texts kept, in kilobytes: a few screens' worth even at a 4K
// full screen, where a line of text is some 100 kB.
constexpr int kTextCacheKilobytes = 16 * 1024;

}  // namespace

ImageCanvas::ImageCanvas(QImage& image, std::function<void(const QRegion&)> changed)
    : image_(image), changed_(std::move(changed)), cellHeight_(kInitialCellHeight), inks_(kTextCacheKilobytes)
{
}

ImageCanvas::~ImageCanvas() = default;

const QImage& ImageCanvas::Picture(int id)
{
    auto found = pictures_.find(id);
    if (found == pictures_.end()) {
        // Stored in the image's own format, so drawn by copying rows, and
        // shown over the program's own bytes: nothing is decoded or copied.
        found = pictures_.insert(id, StoredPicture(id));
    }
    return *found;
}

void ImageCanvas::SetScale(double scale, PictureFilter filter)
{
    if (scale != scale_) {
        // The pictures and texts of the old scale are not shown again soon.
        scaled_.Clear();
        inks_.clear();
        seen_.clear();
    }
    if (scale != scale_ || filter != scaled_.Filter())
        preparedAhead_.clear();
    scaled_.SetFilter(filter);
    scale_ = scale;
}

QSize ImageCanvas::ScaledSize(const QImage& picture) const
{
    return QSize(StageToDevice(picture.width(), scale_), StageToDevice(picture.height(), scale_));
}

void ImageCanvas::PrepareAhead(std::span<const TPictureId> ids)
{
    // Only an enlargement takes long enough to scale to be worth it.
    if (scale_ <= 1.0 || std::equal(ids.begin(), ids.end(), preparedAhead_.begin(), preparedAhead_.end()))
        return;
    preparedAhead_.assign(ids.begin(), ids.end());
    std::vector<PictureToPrepare> pictures;
    for (const TPictureId id : ids)
        if (const QImage& picture = Picture(id); !picture.isNull())
            pictures.push_back({id, picture, ScaledSize(picture)});
    scaled_.Prepare(std::move(pictures));
}

QSize ImageCanvas::PictureSize(int id) { return Picture(id).size(); }

bool ImageCanvas::PictureIsOpaque(int id)
{
    const QImage& picture = Picture(id);
    return !picture.isNull() && !picture.hasAlphaChannel();
}

QRect ImageCanvas::ToDevice(int left, int top, int right, int bottom) const
{
    const int x = StageToDevice(left, scale_);
    const int y = StageToDevice(top, scale_);
    return QRect(x, y, StageToDevice(right, scale_) - x, StageToDevice(bottom, scale_) - y);
}

void ImageCanvas::BeginBatch(const QRegion& clip)
{
    batch_.emplace(&image_);
    batchClip_ = clip;
    if (clip.rectCount() == 1)
        batch_->setClipRect(clip.boundingRect());
    else if (!clip.isEmpty())
        batch_->setClipRegion(clip);
    batchTouched_ = QRect();
}

void ImageCanvas::EndBatch()
{
    batch_.reset();
    const QRegion touched = batchClip_.isEmpty() ? QRegion(batchTouched_) : batchClip_.intersected(batchTouched_);
    if (changed_ && !touched.isEmpty())
        changed_(touched);
}

void ImageCanvas::Paint(const QRect& touched, const std::function<void(QPainter&)>& draw)
{
    if (batch_) {
        draw(*batch_);
        batchTouched_ |= touched;
        return;
    }
    QPainter painter(&image_);
    draw(painter);
    painter.end();
    if (changed_)
        changed_(touched & image_.rect());
}

void ImageCanvas::DrawPicturePart(int id, const QImage& picture, QRect source, QRect target)
{
    if (scale_ == 1.0) {
        Paint(target, [&](QPainter& painter) { painter.drawImage(target, picture, source); });
        return;
    }
    // The whole picture scaled once, and the part cut from it: a strip of
    // frames is scaled as one picture, so its frames keep their seams.
    const QImage& scaled = scaled_.Get(id, picture, ScaledSize(picture));
    const QRect from(StageToDevice(source.left(), scale_), StageToDevice(source.top(), scale_),
                     StageToDevice(source.right() + 1, scale_) - StageToDevice(source.left(), scale_),
                     StageToDevice(source.bottom() + 1, scale_) - StageToDevice(source.top(), scale_));
    const QRect to = ToDevice(target.left(), target.top(), target.right() + 1, target.bottom() + 1);
    Paint(to, [&](QPainter& painter) { painter.drawImage(to, scaled, from); });
}

void ImageCanvas::SetBrushColor(Rgb colour) { brush_ = ToQColor(colour); }

void ImageCanvas::FillRect(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    const QRect area = ToDevice(left, top, right, bottom);
    Paint(area, [&](QPainter& painter) { painter.fillRect(area, brush_); });
}


void ImageCanvas::SetFontColor(Rgb colour) { fontColour_ = ToQColor(colour); }


void ImageCanvas::DrawBitmap(int id, int left, int top)
{
    const QImage& picture = Picture(id);
    if (picture.isNull())
        return;
    DrawPicturePart(id, picture, picture.rect(), QRect(left, top, picture.width(), picture.height()));
}

void ImageCanvas::CopyBitmapRect(int id, int srcLeft, int srcTop, int srcRight, int srcBottom, int left, int top,
                                 int right, int bottom)
{
    const QImage& picture = Picture(id);
    if (picture.isNull() || srcRight <= srcLeft || srcBottom <= srcTop || right <= left || bottom <= top)
        return;
    DrawPicturePart(id, picture, QRect(srcLeft, srcTop, srcRight - srcLeft, srcBottom - srcTop),
                    QRect(left, top, right - left, bottom - top));
}
