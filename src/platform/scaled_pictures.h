#pragma once
// The game's pictures at the stage's scale: scaled once for a size and kept,
// so that a paint copies them instead of scaling them again. On a large
// screen a picture takes long to scale, so the pictures a new scale will
// soon need are scaled ahead on a worker thread, one batch at a time.

#include "platform/picture_scaling.h"

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSize>

#include <memory>
#include <vector>

// A picture to scale ahead: its id, its pixels and the size it is drawn at.
struct PictureToPrepare {
    int Id;
    QImage Source;
    QSize Size;
};

class ScaledPictures {
public:
    ScaledPictures();
    ~ScaledPictures();
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    // The picture id at size: kept, or scaled ahead, or else scaled from
    // source at once.
    const QImage& Get(int id, const QImage& source, QSize size);
    // Scales the pictures, in their order, on a worker thread once the event
    // loop is next idle (after the paint at hand), and keeps them here. A
    // new filter or Clear drops what is not done yet, so that the work for a
    // scale no longer shown stops.
    void Prepare(std::vector<PictureToPrepare> pictures);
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
    // What the worker and this thread share.
    struct Batches;

    const QImage& Keep(const Key& key, QImage scaled);
    // Keeps what the worker has scaled.
    void TakePrepared();
    // Lets go of the batches under way and of what they made.
    void DropPrepared();

    PictureFilter filter_ = PictureFilter::Sharp;
    // Cost in kilobytes: every picture of the screens with the duel's
    // animation frames at a 4K full screen's scale (the screens' pictures
    // are some 52 MB there, the largest 23 MB), with the oldest let go past
    // that.
    QCache<Key, QImage> cache_{64 * 1024};
    QImage oversized_;
    std::shared_ptr<Batches> batches_;
    // Hears from the worker on this thread; its pending calls go with it.
    QObject receiver_;
};
