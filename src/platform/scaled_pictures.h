#pragma once
// The game's pictures at the stage's scale: scaled once for a size and kept,
// so that a paint copies them instead of scaling them again.

#include <QCache>
#include <QImage>
#include <QSize>

// The View menu's choice for pictures.
enum class PictureFilter {
    // Each picture pixel becomes a block of whole device pixels where the
    // scale allows; between whole factors the picture is first enlarged to
    // the next whole factor that way and then smoothly brought down, so the
    // pixels stay sharp and evenly sized.
    Sharp,
    Smooth,  // smooth scaling
};

// The picture at size, by the filter. The same image at its own size.
QImage ScalePicture(const QImage& picture, QSize size, PictureFilter filter);

class ScaledPictures {
public:
    // The picture id at size, scaled from source the first time it is asked for.
    const QImage& Get(int id, const QImage& source, QSize size);
    // A new filter forgets every scaled picture.
    void SetFilter(PictureFilter filter);
    // Forgets every scaled picture (the stage's scale changed).
    void Clear();
    PictureFilter Filter() const { return filter_; }

private:
    struct Key {
        int Id;
        int Width, Height;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.Id, key.Width, key.Height); }

    PictureFilter filter_ = PictureFilter::Sharp;
    // Cost in kilobytes: every picture of any one screen with its animation
    // frames at a 4K full screen's scale (the largest screen's pictures are
    // some 25 MB there), with the oldest let go past that.
    QCache<Key, QImage> cache_{64 * 1024};
    QImage oversized_;
};
