#include "platform/scaled_pictures.h"

#include "platform/kilobyte_cache.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThreadPool>
#include <QWaitCondition>

#include <cstdint>
#include <utility>
#include <vector>

struct ScaledPictures::Batches {
    QMutex Mutex;
    // Counts the scales and filters: a batch of an older one stops.
    std::uint64_t Current = 0;
    // Scaled by the worker, not yet kept.
    QHash<Key, QImage> Ready;
    // Being scaled by the worker now, and told when one is done.
    QSet<Key> Scaling;
    QWaitCondition ScalingDone;
    // Scaled on this thread meanwhile: the worker need not.
    QSet<Key> Made;
};

ScaledPictures::ScaledPictures() : batches_(std::make_shared<Batches>()) {}

ScaledPictures::~ScaledPictures()
{
    // A batch still running finds itself outdated and tells no one.
    DropPrepared();
}

const QImage& ScaledPictures::Get(int id, const QImage& source, QSize size)
{
    const Key key{id, size.width(), size.height()};
    if (const QImage* found = cache_.object(key))
        return *found;
    QImage scaled;
    {
        QMutexLocker lock(&batches_->Mutex);
        // The worker has begun it: waiting takes less than scaling it again.
        while (batches_->Scaling.contains(key))
            batches_->ScalingDone.wait(&batches_->Mutex);
        scaled = batches_->Ready.take(key);
        if (scaled.isNull())
            batches_->Made.insert(key);
    }
    if (scaled.isNull())
        scaled = ScalePicture(source, size, filter_);
    return Keep(key, std::move(scaled));
}

const QImage& ScaledPictures::Keep(const Key& key, QImage scaled)
{
    const qsizetype bytes = scaled.sizeInBytes();
    return KeepByKilobytes(cache_, key, std::move(scaled), bytes, oversized_);
}

void ScaledPictures::Prepare(std::vector<PictureToPrepare> pictures)
{
    std::erase_if(pictures, [this](const PictureToPrepare& p) {
        return cache_.contains(Key{p.Id, p.Size.width(), p.Size.height()});
    });
    std::uint64_t batch;
    {
        QMutexLocker lock(&batches_->Mutex);
        batch = batches_->Current;
    }
    const auto run = [batches = batches_, pictures = std::move(pictures), batch, filter = filter_, this] {
        for (const PictureToPrepare& picture : pictures) {
            const Key key{picture.Id, picture.Size.width(), picture.Size.height()};
            {
                QMutexLocker lock(&batches->Mutex);
                if (batches->Current != batch)
                    return;
                if (batches->Ready.contains(key) || batches->Made.contains(key))
                    continue;
                batches->Scaling.insert(key);
            }
            QImage scaled = ScalePicture(picture.Source, picture.Size, filter);
            QMutexLocker lock(&batches->Mutex);
            batches->Scaling.remove(key);
            batches->ScalingDone.wakeAll();
            if (batches->Current != batch)
                return;
            batches->Ready.insert(key, std::move(scaled));
            // Posted while the batch is current, so before this object can
            // go (it outdates the batch under the lock first).
            QMetaObject::invokeMethod(
                &receiver_, [this] { TakePrepared(); }, Qt::QueuedConnection);
        }
    };
    // Started from the event loop, so that the paint of the new scale goes
    // first and makes what it needs itself; not at all when the scale went
    // by meanwhile (a window settling on its size passes through several).
    QMetaObject::invokeMethod(
        &receiver_,
        [run = std::move(run), batches = batches_, batch] {
            QMutexLocker lock(&batches->Mutex);
            if (batches->Current == batch)
                QThreadPool::globalInstance()->start(run);
        },
        Qt::QueuedConnection);
}

void ScaledPictures::TakePrepared()
{
    QHash<Key, QImage> ready;
    {
        QMutexLocker lock(&batches_->Mutex);
        ready.swap(batches_->Ready);
    }
    for (auto it = ready.begin(); it != ready.end(); ++it)
        if (!cache_.contains(it.key()))
            Keep(it.key(), std::move(it.value()));
}

void ScaledPictures::DropPrepared()
{
    QMutexLocker lock(&batches_->Mutex);
    ++batches_->Current;
    batches_->Ready.clear();
    batches_->Made.clear();
}

void ScaledPictures::Clear()
{
    DropPrepared();
    cache_.clear();
    oversized_ = QImage();
}

void ScaledPictures::SetFilter(PictureFilter filter)
{
    if (filter == filter_)
        return;
    DropPrepared();
    filter_ = filter;
    cache_.clear();
}
