// The script mode's screenshots of the title and the town: the window's
// white ground, the town's green, and the buttons' black edges and grey
// faces exactly where they belong.

#include "support/script_runner.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(192, 192, 192);
const QRgb kGreen = qRgb(0, 128, 0);

struct Pixel {
    int X, Y;
    QRgb Colour;
};

void ExpectPixels(const QImage& image, std::initializer_list<Pixel> pixels)
{
    for (const auto& p : pixels)
        EXPECT_EQ(image.pixel(p.X, p.Y), p.Colour) << p.X << "," << p.Y;
}

// A large button at (left, top): black edge, grey face 3 pixels in, and the
// ground just outside (below it only where no picture lies under it).
void ExpectButton(const QImage& image, int left, int top, QRgb ground, bool groundBelow = true)
{
    if (groundBelow)
        ExpectPixels(image, {{left + 60, top + 60, ground}});
    ExpectPixels(image, {{left, top, kBlack},
                         {left + 119, top + 59, kBlack},
                         {left + 2, top + 2, kBlack},
                         {left + 3, top + 3, kGrey},
                         {left + 116, top + 56, kGrey},
                         {left + 117, top + 56, kBlack},
                         {left - 1, top + 30, ground},
                         {left + 120, top + 30, ground}});
}

TEST(ScriptScreenshot, TitleAndTownAtChosenPixels)
{
    TempDir config, work;
    const ScriptRun run = RunScript(
        "screenshot title.png\n"
        "newgame standard Ann\n"
        "click 300 520\n"
        "screenshot town.png\n",
        5, config, work);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;

    const QImage title(QString::fromStdString(work / "title.png"));
    ASSERT_EQ(title.size(), QSize(800, 600));
    ExpectPixels(title, {{0, 0, kWhite}, {799, 599, kWhite}, {100, 300, kWhite}});
    ExpectButton(title, 240, 490, kWhite);
    ExpectButton(title, 430, 490, kWhite);

    const QImage town(QString::fromStdString(work / "town.png"));
    ASSERT_EQ(town.size(), QSize(800, 600));
    // Outside the pictures the ground is green to every edge.
    ExpectPixels(town, {{10, 300, kGreen}, {0, 599, kGreen}, {799, 599, kGreen}, {790, 300, kGreen}});
    // The town's picture lies under the upper buttons.
    ExpectButton(town, 30, 60, kGreen, false);
    ExpectButton(town, 30, 460, kGreen);
    ExpectButton(town, 640, 60, kGreen, false);
    ExpectButton(town, 640, 460, kGreen);
    ExpectButton(town, 240, 490, kGreen);
    ExpectButton(town, 430, 490, kGreen);
}

}  // namespace
