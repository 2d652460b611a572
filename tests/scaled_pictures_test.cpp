// The pictures at the stage's scale: the sharp filter between whole factors
// looks as the picture enlarged in blocks and smoothly brought down did, and
// the pictures scaled ahead on the worker are the ones a paint asks for, of
// the scale and filter it asks for.

#include "core/picture_id.h"
#include "platform/scaled_pictures.h"
#include "platform/stage_geometry.h"
#include "platform/stored_picture.h"
#include "support/gui_application.h"

#include <QCoreApplication>
#include <QImage>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// The sharp filter as it was first made: the picture enlarged in blocks of
// the next whole factor, then brought down by Qt's smooth scaling.
QImage EnlargedThenBroughtDown(const QImage& picture, QSize size)
{
    const int factor = std::max((size.width() + picture.width() - 1) / picture.width(),
                                (size.height() + picture.height() - 1) / picture.height());
    return picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The largest difference of any channel (alpha included) between the two
// pictures, and where it is.
struct Difference {
    int Largest = 0;
    QPoint At;
};
Difference Compare(const QImage& a, const QImage& b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int channel = std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                          std::abs(qBlue(p[x]) - qBlue(q[x])), std::abs(qAlpha(p[x]) - qAlpha(q[x]))});
            if (channel > d.Largest)
                d = {channel, QPoint(x, y)};
        }
    }
    return d;
}

// Both blend only the seams between picture pixels, Qt's smooth scaling in
// its fixed point and the one pass in 1/256 of a device pixel: a seam may
// differ by a few steps of 255, which no eye tells apart.
constexpr int kTolerance = 6;

TEST(SharpPictures, LookAsTheEnlargedPictureBroughtDown)
{
    EnsureGuiApplication();
    // Opaque and transparent pictures, a picture of the whole stage, a thin
    // one and a strip of frames.
    const TPictureId pictures[] = {picShop,          picTown,         picTitle,         picBand,
                                   picScoreBoardBar, picPlayerFigure, picPlayerCasting, picFlood1ByPlayer};
    // Desktop scaling of 125 % and 150 %, full screens of 1920 x 1080 and
    // 3840 x 2160 under a menu, a 4K screen at 2x and 3x zoom with desktop
    // scaling (1.25 x 2), and whole zooms.
    for (const double scale : {1.25, 1.5, 1.7583333, 2.5, 3.5683333, 2.0, 3.0})
        for (const TPictureId id : pictures) {
            const QImage picture = StoredPicture(id);
            ASSERT_FALSE(picture.isNull()) << id;
            const QSize size(StageToDevice(picture.width(), scale), StageToDevice(picture.height(), scale));
            const QImage scaled = ScalePicture(picture, size, PictureFilter::Sharp);
            const QImage reference = EnlargedThenBroughtDown(picture, size);
            ASSERT_EQ(scaled.size(), size);
            ASSERT_EQ(scaled.format(), reference.format()) << id;
            const Difference d = Compare(scaled, reference);
            const bool whole = size == picture.size() * int(scale) && scale == int(scale);
            EXPECT_LE(d.Largest, whole ? 0 : kTolerance)
                << "picture " << id << " at " << scale << ", at " << d.At.x() << "," << d.At.y();
        }
}

// A picture whose pixels tell which source it was scaled from.
QImage Plain(QRgb colour)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The worker's batches started, finished and kept, as the window's event
// loop does between paints.
void LetTheWorkerFinish()
{
    QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

TEST(ScaledPictures, APaintTakesThePictureScaledAheadForItsScaleAndFilterOnly)
{
    EnsureGuiApplication();
    const QSize size(StageToDevice(40, 3.5683333), StageToDevice(30, 3.5683333));
    const QImage ahead = Plain(qRgb(200, 10, 10));
    const QImage atOnce = Plain(qRgb(10, 200, 10));
    // A paint is told the same picture's pixels: which it gets shows whether
    // the worker's picture was taken.
    const struct {
        const char* What;
        void (*Between)(ScaledPictures&);
        bool Taken;
    } cases[] = {
        {"kept for the scale", [](ScaledPictures&) {}, true},
        {"a new scale meanwhile", [](ScaledPictures& p) { p.Clear(); }, false},
        {"another filter meanwhile", [](ScaledPictures& p) { p.SetFilter(PictureFilter::Smooth); }, false},
    };
    for (const auto& c : cases) {
        for (const bool finished : {true, false}) {
            ScaledPictures pictures;
            pictures.Prepare({{7, ahead, size}});
            if (finished)
                LetTheWorkerFinish();
            c.Between(pictures);
            LetTheWorkerFinish();
            const QImage& got = pictures.Get(7, atOnce, size);
            ASSERT_EQ(got.size(), size) << c.What;
            EXPECT_EQ(got.pixel(size.width() / 2, size.height() / 2), (c.Taken ? ahead : atOnce).pixel(0, 0))
                << c.What << (finished ? ", batch finished first" : ", batch not started yet");
        }
    }
}

// A picture the paint has made itself is not made again by the worker, and
// pictures of the batch no paint asked for yet wait in the cache.
TEST(ScaledPictures, ThePaintsOwnPictureStaysAndTheRestWaits)
{
    EnsureGuiApplication();
    const QSize size(StageToDevice(40, 1.5), StageToDevice(30, 1.5));
    ScaledPictures pictures;
    pictures.Prepare({{1, Plain(qRgb(200, 10, 10)), size}, {2, Plain(qRgb(10, 10, 200)), size}});
    const QImage& own = pictures.Get(1, Plain(qRgb(10, 200, 10)), size);
    const QRgb ownColour = own.pixel(0, 0);
    LetTheWorkerFinish();
    EXPECT_EQ(pictures.Get(1, Plain(qRgb(0, 0, 0)), size).pixel(0, 0), ownColour);
    EXPECT_EQ(pictures.Get(2, Plain(qRgb(0, 0, 0)), size).pixel(0, 0), qRgb(10, 10, 200));
}

}  // namespace
