// The stage at the window's scale: where it lies, how the pointer maps back,
// how it is drawn at device resolution, and how it is drawn again at a new
// scale with what was drawn between two paints.

#include "platform/image_canvas.h"
#include "platform/qt/stage_recording.h"
#include "platform/scaled_pictures.h"
#include "platform/stage_geometry.h"
#include "shell/main_form.h"
#include "shell/screen_pictures.h"
#include "support/career_fixture.h"

#include <QGuiApplication>
#include <QImage>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The pictures and fonts need the application object; it lives as long as
// the test program.
void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "window_stage_test";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

// Scales of the stage on real screens: whole zooms, desktop scaling of
// 125 % and 150 %, and full screens of 1920 x 1080 and 3840 x 2160 under a menu.
constexpr double kScales[] = {1.0, 1.25, 1.5, 2.0, 3.0, 1.7583333, 3.5683333, 0.75};

TEST(StagePlacement, CentredAtTheZoomOrAsLargeAsFits)
{
    const struct {
        const char* What;
        QSize Area;
        double Ratio;
        StageZoom Zoom;
        QRect Device;
        double Scale;
    } cases[] = {
        {"1x exactly", {800, 600}, 1, StageZoom::One, {0, 0, 800, 600}, 1},
        {"1x in a larger area", {1000, 700}, 1, StageZoom::One, {100, 50, 800, 600}, 1},
        {"2x exactly", {1600, 1200}, 1, StageZoom::Two, {0, 0, 1600, 1200}, 2},
        {"3x too large: as large as fits", {1920, 1061}, 1, StageZoom::Three, {252, 0, 1415, 1061}, 1061 / 600.0},
        {"fit, wide area", {1920, 1061}, 1, StageZoom::Fit, {252, 0, 1415, 1061}, 1061 / 600.0},
        {"fit, tall area", {800, 1000}, 1, StageZoom::Fit, {0, 200, 800, 600}, 1},
        {"1x at 150 %", {1200, 900}, 1.5, StageZoom::One, {0, 0, 1200, 900}, 1.5},
        {"1x at 125 % in a larger area", {1100, 800}, 1.25, StageZoom::One, {50, 25, 1000, 750}, 1.25},
        {"2x at 200 % on 1080 lines", {1920, 1040}, 2, StageZoom::Two, {266, 0, 1387, 1040}, 1040 / 600.0},
        {"a window smaller than the stage", {400, 300}, 1, StageZoom::One, {0, 0, 400, 300}, 0.5},
    };
    for (const auto& c : cases) {
        const StagePlacement placed = PlaceStage(c.Area, c.Ratio, c.Zoom);
        EXPECT_EQ(placed.Device, c.Device) << c.What;
        EXPECT_DOUBLE_EQ(placed.Scale, c.Scale) << c.What;
        EXPECT_TRUE(QRect(QPoint(0, 0), c.Area).contains(placed.Device)) << c.What;
    }
}

// Every device pixel of the stage maps back to the stage pixel drawn there,
// for clicks and hovers alike; the margins map to nothing.
TEST(StagePlacement, DevicePixelsMapBackToTheStagePixelDrawnThere)
{
    for (const double scale : kScales) {
        const QSize size(StageToDevice(kStageWidth, scale), StageToDevice(kStageHeight, scale));
        const StagePlacement placed{QRect(QPoint(37, 11), size), scale};
        for (int x = 0; x < kStageWidth; ++x)
            for (int column = StageToDevice(x, scale); column < StageToDevice(x + 1, scale); ++column) {
                const auto p = DeviceToStage(placed, QPointF(37 + column + 0.5, 11 + 0.25));
                ASSERT_TRUE(p) << scale << " " << x;
                ASSERT_EQ(p->x(), x) << "scale " << scale << " column " << column;
                ASSERT_EQ(p->y(), 0) << scale;
            }
        const auto corner = DeviceToStage(placed, QPointF(37 + size.width() - 0.01, 11 + size.height() - 0.01));
        ASSERT_TRUE(corner);
        EXPECT_EQ(*corner, QPoint(799, 599)) << scale;
        for (const QPointF margin :
             {QPointF(36.9, 20), QPointF(37 + size.width(), 20), QPointF(100, 10.99), QPointF(100, 11 + size.height())})
            EXPECT_FALSE(DeviceToStage(placed, margin)) << scale << " " << margin.x() << "," << margin.y();
    }
}

QImage Checkers(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 40 % 256, y * 60 % 256, (x + y) % 2 ? 255 : 0));
    return picture;
}

TEST(ScalePicture, SharpPixelsAreWholeBlocksOrEvenlySized)
{
    EnsureGuiApplication();
    const QImage picture = Checkers(5, 4);
    // Whole factors: every picture pixel becomes a block of one colour.
    for (const int factor : {2, 3}) {
        const QImage scaled = ScalePicture(picture, picture.size() * factor, PictureFilter::Sharp);
        ASSERT_EQ(scaled.size(), picture.size() * factor);
        for (int y = 0; y < scaled.height(); ++y)
            for (int x = 0; x < scaled.width(); ++x)
                ASSERT_EQ(scaled.pixel(x, y), picture.pixel(x / factor, y / factor)) << factor;
    }
    // Between whole factors every device pixel that lies wholly on one
    // picture pixel keeps its colour (only the seams between picture pixels
    // are blended), and no picture pixel is lost.
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
               std::abs(qBlue(a) - qBlue(b)) <= 1;
    };
    for (const double scale : {1.5, 1.7583333, 2.5, 3.5683333}) {
        const QSize size(StageToDevice(5, scale), StageToDevice(4, scale));
        const QImage scaled = ScalePicture(picture, size, PictureFilter::Sharp);
        ASSERT_EQ(scaled.size(), size);
        // The picture's own scale: its size is rounded to whole pixels.
        const double sx = size.width() / 5.0;
        const double sy = size.height() / 4.0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) {
                int whole = 0;
                for (int row = static_cast<int>(std::ceil(y * sy)); row + 1 <= (y + 1) * sy; ++row)
                    for (int column = static_cast<int>(std::ceil(x * sx)); column + 1 <= (x + 1) * sx; ++column) {
                        ++whole;
                        EXPECT_TRUE(near(scaled.pixel(column, row), picture.pixel(x, y)))
                            << scale << " at " << x << "," << y;
                    }
                if (scale >= 2) {
                    EXPECT_GT(whole, 0) << scale << " at " << x << "," << y;
                }
            }
    }
    EXPECT_EQ(ScalePicture(picture, QSize(13, 9), PictureFilter::Smooth).size(), QSize(13, 9));
    EXPECT_EQ(ScalePicture(picture, picture.size(), PictureFilter::Smooth), picture);
}

// A canvas drawing on its own image at a scale, and what it reported changed.
struct ScaledStage {
    QImage Image;
    QRegion Changed;
    ImageCanvas Canvas{Image, [this](const QRegion& changed) { Changed += changed; }};
    explicit ScaledStage(double scale)
        : Image((EnsureGuiApplication(), StageToDevice(kStageWidth, scale)), StageToDevice(kStageHeight, scale),
                QImage::Format_RGB32)
    {
        Image.fill(Qt::white);
        Canvas.SetScale(scale, PictureFilter::Sharp);
    }
};

// A screen's worth of drawing: fills, texts of the three heights, a
// picture and a part of one.
void DrawSomeScreen(Canvas& canvas, const char* title = "Tournament")
{
    canvas.SetFontColor({0, 0, 0});
    canvas.SetBrushColor({227, 207, 119});
    canvas.FillRect(0, 0, 800, 600);
    canvas.SetBrushColor({0, 0, 0});
    canvas.FillRect(240, 490, 360, 550);
    canvas.SetBrushColor({192, 192, 192});
    canvas.FillRect(243, 493, 357, 547);
    canvas.SetFontHeight(24);
    canvas.TextOut(255, 507, title);
    canvas.SetBrushColor({227, 207, 119});
    canvas.SetFontHeight(14);
    canvas.SetFontColor({255, 0, 0});
    canvas.TextOut(20, 80, "Marek Umberfield vs. Nessa Thistlewick");
    canvas.DrawBitmap(150, 400, 20);
    canvas.CopyBitmapRect(1, 10, 10, 60, 40, 100, 300, 150, 330);
}

TEST(StageCanvas, FillsMeetAtTheSameDevicePixelsAtEveryScale)
{
    for (const double scale : kScales) {
        ScaledStage stage(scale);
        stage.Canvas.SetBrushColor({255, 0, 0});
        stage.Canvas.FillRect(0, 0, 101, 600);
        stage.Canvas.SetBrushColor({0, 0, 255});
        stage.Canvas.FillRect(101, 0, 800, 600);
        const int seam = StageToDevice(101, scale);
        for (int y : {0, stage.Image.height() - 1}) {
            EXPECT_EQ(stage.Image.pixel(seam - 1, y), qRgb(255, 0, 0)) << scale;
            EXPECT_EQ(stage.Image.pixel(seam, y), qRgb(0, 0, 255)) << scale;
            EXPECT_EQ(stage.Image.pixel(stage.Image.width() - 1, y), qRgb(0, 0, 255)) << scale;
        }
    }
}

// Text is laid out in stage pixels at every scale: its glyphs stay inside
// the scaled cell, and they are drawn at the device's size (more ink than
// the 1x text blown up would leave is not asked; as much is).
TEST(StageCanvas, TextKeepsItsCellAndIsDrawnAtTheDevicesSize)
{
    ScaledStage one(1.0);
    const int width = one.Canvas.TextWidth("Tournament");
    for (const double scale : {1.5, 2.0, 3.0}) {
        ScaledStage stage(scale);
        stage.Canvas.SetFontHeight(16);
        EXPECT_EQ(stage.Canvas.TextWidth("Tournament"), width) << "widths are stage pixels";
        stage.Canvas.SetBrushColor({255, 255, 0});
        stage.Canvas.TextOut(100, 100, "Tournament");
        const QRect cell(StageToDevice(100, scale), StageToDevice(100, scale),
                         StageToDevice(100 + width, scale) - StageToDevice(100, scale),
                         StageToDevice(116, scale) - StageToDevice(100, scale));
        int ink = 0;
        for (int y = cell.top() - 4; y <= cell.bottom() + 4; ++y)
            for (int x = cell.left() - 4; x <= cell.right() + 4; ++x) {
                const QRgb p = stage.Image.pixel(x, y);
                if (!cell.contains(x, y))
                    ASSERT_EQ(p, qRgb(255, 255, 255)) << scale << " outside the cell at " << x << "," << y;
                else if (p != qRgb(255, 255, 0))
                    ++ink;
            }
        // The cell is filled, with the text on it.
        EXPECT_EQ(stage.Image.pixel(cell.left(), cell.top()), qRgb(255, 255, 0)) << scale;
        EXPECT_GT(ink, 0) << scale;
        // Strokes one device pixel wide exist only when the glyphs were
        // drawn at the device's size (a blown-up 1x text has none below 2x).
        if (scale >= 2.0) {
            int thinnest = 1000;
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                int run = 0;
                for (int x = cell.left(); x <= cell.right() + 1; ++x) {
                    const bool dark = x <= cell.right() && qGray(stage.Image.pixel(x, y)) < 100;
                    if (dark) {
                        ++run;
                    } else if (run > 0) {
                        thinnest = std::min(thinnest, run);
                        run = 0;
                    }
                }
            }
            EXPECT_LT(thinnest, static_cast<int>(scale)) << scale;
        }
    }
}

TEST(StageCanvas, AtScaleOneTheStageIsExactlyThe800By600Image)
{
    EnsureGuiApplication();
    QImage plain(800, 600, QImage::Format_RGB32);
    plain.fill(Qt::white);
    ImageCanvas canvas(plain);
    DrawSomeScreen(canvas);

    ScaledStage stage(1.0);
    StageRecording recording(stage.Canvas);
    DrawSomeScreen(recording);
    EXPECT_EQ(stage.Image, plain);
}

// Drawn at 1x, then the window grows: the recording draws the same stage at
// the new scale, exactly as if it had been drawn there in the first place,
// including what was drawn between two paints (an effect frame).
TEST(StageRecording, ANewScaleDrawsTheSameStageAgain)
{
    ScaledStage stage(1.0);
    StageRecording recording(stage.Canvas);
    DrawSomeScreen(recording);
    recording.CopyBitmapRect(150, 0, 0, 40, 40, 600, 200, 640, 240);  // between two paints

    for (const double scale : {2.0, 1.5, 3.5683333}) {
        ScaledStage direct(scale);
        DrawSomeScreen(direct.Canvas);
        direct.Canvas.CopyBitmapRect(150, 0, 0, 40, 40, 600, 200, 640, 240);

        stage.Image = QImage(direct.Image.size(), QImage::Format_RGB32);
        stage.Image.fill(Qt::white);
        stage.Canvas.SetScale(scale, PictureFilter::Sharp);
        ASSERT_TRUE(recording.Replay());
        EXPECT_EQ(stage.Image, direct.Image) << scale;
    }
    // The canvas is left as the game last set it: the next text is red on the page colour.
    recording.TextOut(20, 300, "Ann");
    EXPECT_EQ(stage.Image.pixel(StageToDevice(20, 3.5683333), StageToDevice(300, 3.5683333)), qRgb(227, 207, 119));
}

// The same with the game's own screens, as they are painted.
TEST(StageRecording, TheGamesScreensDrawnAgainAtANewScale)
{
    CareerHost host;
    GamePtr g = NewCareer(host, 7);
    for (const TScreenId screen : {scTitle, scTown, scShop, scCalendar, scRanking, scMageInfo, scTournament}) {
        g->CurrentScreen = screen;
        ScaledStage stage(1.0);
        StageRecording recording(stage.Canvas);
        MainForm::PaintState(*g, recording);

        for (const double scale : {1.5, 2.0}) {
            ScaledStage direct(scale);
            MainForm::PaintState(*g, direct.Canvas);
            stage.Image = QImage(direct.Image.size(), QImage::Format_RGB32);
            stage.Image.fill(Qt::black);
            stage.Canvas.SetScale(scale, PictureFilter::Sharp);
            ASSERT_TRUE(recording.Replay());
            EXPECT_EQ(stage.Image, direct.Image) << "screen " << screen << " at " << scale;
        }
    }
}

// The pictures, texts and glyphs are prepared once per scale: a screen drawn
// with nothing prepared, drawn again with everything ready, and drawn after
// the stage was shown at another scale and back, is the same to the pixel.
TEST(StageCanvas, PreparedPicturesAndTextsChangeNoPixel)
{
    CareerHost host;
    GamePtr g = NewCareer(host, 7);
    const TScreenId screens[] = {scTitle, scTown, scShop, scCalendar, scRanking, scMageInfo, scTournament};
    // Whole and uneven scales, and a 4K full screen's, where the largest
    // glyphs are drawn as outlines.
    for (const double scale : {1.0, 2.0, 1.5, 3.5683333}) {
        ScaledStage warm(scale);
        for (int round = 0; round < 2; ++round)
            for (const TScreenId screen : screens) {
                g->CurrentScreen = screen;
                ScaledStage cold(scale);
                MainForm::PaintState(*g, cold.Canvas);
                MainForm::PaintState(*g, warm.Canvas);
                ASSERT_EQ(warm.Image, cold.Image) << "screen " << screen << " at " << scale << ", round " << round;
                // The next screens' pictures scaled ahead and the glyphs of
                // every text drawn ahead at this scale and at others the
                // window may take, as the window has them.
                warm.Canvas.PrepareAhead(PicturesAround(screen));
                for (const double ahead : {scale, 2.0, 1.5})
                    for (const int height : {24, 16, 14, 22})
                        warm.Canvas.PrepareGlyphs(ahead, height);
                QCoreApplication::processEvents();
                QThreadPool::globalInstance()->waitForDone();
                QCoreApplication::processEvents();
                if (screen == scShop) {
                    // Another zoom and back.
                    warm.Image = QImage(StageToDevice(kStageWidth, 1.5), StageToDevice(kStageHeight, 1.5),
                                        QImage::Format_RGB32);
                    warm.Canvas.SetScale(1.5, PictureFilter::Sharp);
                    MainForm::PaintState(*g, warm.Canvas);
                    warm.Image = QImage(cold.Image.size(), QImage::Format_RGB32);
                    warm.Canvas.SetScale(scale, PictureFilter::Sharp);
                }
            }
    }
}

// A paint of the whole screen draws only where it differs from what the
// stage shows, and the stage then looks exactly as if painted afresh.
TEST(StageRecording, APaintDrawsOnlyWhereTheScreenDiffers)
{
    for (const double scale : {1.0, 1.5}) {
        ScaledStage stage(scale);
        StageRecording recording(stage.Canvas);
        const auto paint = [&](const char* title) {
            stage.Changed = QRegion();
            recording.BeginPaint();
            DrawSomeScreen(recording, title);
            recording.EndPaint();
        };
        const auto expectAsDrawnAfresh = [&](const char* title, const char* what) {
            ScaledStage direct(scale);
            DrawSomeScreen(direct.Canvas, title);
            ASSERT_EQ(stage.Image.size(), direct.Image.size());
            int differing = 0;
            for (int y = 0; y < direct.Image.height(); ++y)
                for (int x = 0; x < direct.Image.width(); ++x)
                    if (stage.Image.pixel(x, y) != direct.Image.pixel(x, y) && differing++ == 0)
                        ADD_FAILURE() << what << " at " << scale << ": first at " << x << "," << y;
            EXPECT_EQ(differing, 0) << what << " at " << scale;
        };
        paint("Tournament");
        expectAsDrawnAfresh("Tournament", "first paint");
        EXPECT_EQ(stage.Changed.boundingRect(), stage.Image.rect()) << scale;

        paint("Tournament");
        EXPECT_TRUE(stage.Changed.isEmpty()) << "the same screen again, at " << scale;
        expectAsDrawnAfresh("Tournament", "the same screen again");

        // One text differs: only around it.
        paint("Tourney");
        expectAsDrawnAfresh("Tourney", "one text changed");
        const QRect around = stage.Canvas.ToDevice(255 - 24, 507 - 24, 255 + 120 + 24, 507 + 24 + 24);
        EXPECT_FALSE(stage.Changed.isEmpty());
        EXPECT_TRUE(QRegion(around).contains(stage.Changed.boundingRect())) << scale;

        // An effect frame drawn between two paints goes with the next paint.
        recording.CopyBitmapRect(150, 0, 0, 40, 40, 600, 200, 640, 240);
        paint("Tourney");
        expectAsDrawnAfresh("Tourney", "after an effect frame");
        EXPECT_TRUE(stage.Changed.contains(stage.Canvas.ToDevice(600, 200, 640, 240))) << scale;
        EXPECT_NE(stage.Changed.boundingRect(), stage.Image.rect()) << scale;
    }
}

// The game's screens painted one after another, some twice, look each as if
// painted alone on a fresh stage.
TEST(StageRecording, ScreensPaintedInTurnLookAsIfPaintedAlone)
{
    CareerHost host;
    GamePtr g = NewCareer(host, 7);
    for (const double scale : {1.0, 1.5}) {
        ScaledStage stage(scale);
        StageRecording recording(stage.Canvas);
        for (const TScreenId screen : {scTitle, scTown, scTown, scShop, scCalendar, scRanking, scRanking, scMageInfo,
                                       scTown, scTournament, scTitle}) {
            g->CurrentScreen = screen;
            recording.BeginPaint();
            MainForm::PaintState(*g, recording);
            recording.EndPaint();
            ScaledStage direct(scale);
            MainForm::PaintState(*g, direct.Canvas);
            ASSERT_EQ(stage.Image, direct.Image) << "screen " << screen << " at " << scale;
        }
    }
}

TEST(StageRecording, KeepsOnlyWhatStillShows)
{
    ScaledStage stage(1.0);
    StageRecording recording(stage.Canvas);
    DrawSomeScreen(recording);
    const std::size_t screen = recording.Size();
    // An animation drawn again and again in the same place.
    for (int frame = 0; frame < 500; ++frame) {
        recording.SetBrushColor({Rgb{static_cast<std::uint8_t>(frame), 0, 0}});
        recording.FillRect(500, 500, 540, 540);
        recording.CopyBitmapRect(150, frame % 10, 0, frame % 10 + 40, 40, 500, 500, 540, 540);
    }
    EXPECT_LE(recording.Size(), screen + 1);
    // A text goes only with the margin around its cell covered: its glyphs
    // may reach past the cell.
    recording.SetFontHeight(14);
    recording.TextOut(100, 200, "Ann");
    const std::size_t withText = recording.Size();
    recording.FillRect(100, 200, 100 + recording.TextWidth("Ann"), 214);
    EXPECT_EQ(recording.Size(), withText + 1);
    recording.FillRect(90, 190, 140, 224);
    EXPECT_EQ(recording.Size(), withText);
    // The whole stage painted over: only that is left.
    recording.FillRect(0, 0, 800, 600);
    EXPECT_EQ(recording.Size(), 1u);
}

TEST(StageRecording, TooMuchWithoutAWholePaintAsksForThePaint)
{
    ScaledStage stage(1.0);
    StageRecording recording(stage.Canvas);
    recording.FillRect(0, 0, 800, 600);
    // Small fills that never cover one another.
    for (int i = 0; i < 30000; ++i)
        recording.FillRect(i % 800, i / 800, i % 800 + 1, i / 800 + 1);
    EXPECT_FALSE(recording.Replay());
    // A paint of the whole stage starts a complete recording again.
    recording.FillRect(0, 0, 800, 600);
    recording.FillRect(10, 10, 20, 20);
    EXPECT_TRUE(recording.Replay());
    EXPECT_EQ(recording.Size(), 2u);
}

}  // namespace
