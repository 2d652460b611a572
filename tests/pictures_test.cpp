// The pictures, cursors and icon compiled into the program: every picture of
// the catalogue at its exact size in the 16-colour look, edges that meet the
// screens' fills in exactly those colours, the stored pixels the window
// paints from exactly those of the 16-colour files, cursors whose hot spots
// sit on the tips that point, and the icon.

#include "platform/image_canvas.h"
#include "platform/stored_picture.h"
#include "support/gui_application.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QResource>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct CatalogueEntry {
    int Id, Width, Height;
};

// The catalogue: every picture the screens and the duel's frames use.
constexpr CatalogueEntry kCatalogue[] = {
    {150, 391, 280}, {1, 640, 368}, {2, 800, 50}, {3, 518, 26}, {151, 800, 570}, {4, 400, 217}, {5, 4, 90},
    {6, 4, 90}, {7, 392, 4}, {8, 150, 241}, {11, 150, 241}, {9, 120, 59}, {10, 20, 23}, {12, 120, 59},
    {13, 20, 23}, {14, 20, 23}, {15, 20, 23}, {16, 4, 31}, {17, 45, 7}, {18, 45, 7}, {19, 33, 26}, {20, 33, 26},
    {21, 117, 72}, {22, 117, 72}, {23, 117, 71}, {24, 117, 71}, {25, 88, 241}, {26, 87, 241}, {27, 96, 241},
    {28, 88, 241}, {29, 87, 241}, {30, 96, 241}, {31, 75, 56}, {32, 73, 106}, {33, 80, 180}, {34, 75, 56},
    {35, 73, 106}, {36, 80, 180}, {37, 115, 58}, {38, 150, 241}, {39, 127, 199}, {40, 93, 109}, {41, 115, 58},
    {42, 150, 241}, {43, 127, 199}, {44, 93, 109}, {45, 40, 55}, {46, 43, 59}, {47, 40, 55}, {48, 43, 59},
    {49, 50, 88}, {50, 50, 87}, {51, 50, 88}, {52, 50, 87}, {53, 34, 29}, {54, 40, 54}, {55, 93, 175},
    {56, 34, 29}, {57, 40, 54}, {58, 93, 175}, {59, 150, 70}, {60, 149, 92}, {61, 150, 168}, {62, 150, 176},
    {63, 150, 70}, {64, 149, 92}, {65, 150, 168}, {66, 150, 176}, {67, 150, 109}, {68, 150, 111},
    {69, 150, 111}, {70, 150, 109}, {71, 150, 111}, {72, 150, 111}, {73, 150, 241}, {74, 150, 61},
    {75, 150, 241}, {76, 150, 61}, {77, 133, 79}, {78, 129, 84}, {79, 133, 79}, {80, 129, 84}, {81, 37, 70},
    {82, 39, 69}, {83, 37, 70}, {84, 39, 69}, {85, 46, 14}, {86, 49, 37}, {87, 43, 50}, {88, 46, 14},
    {89, 49, 37}, {90, 43, 50}, {91, 36, 35}, {92, 76, 39}, {93, 150, 46}, {94, 76, 39}, {95, 150, 46},
    {96, 130, 238}, {97, 135, 241}, {98, 130, 238}, {99, 135, 241}, {100, 133, 62}, {101, 132, 61},
    {102, 43, 34}, {103, 43, 34}, {104, 133, 105}, {105, 130, 69}, {106, 133, 105}, {107, 130, 69},
    {108, 62, 32}, {109, 75, 73}, {110, 82, 77}, {111, 75, 73}, {112, 82, 77}, {113, 125, 45},
    {114, 134, 238}, {115, 135, 237}, {116, 125, 45}, {117, 134, 238}, {118, 135, 237}, {119, 75, 110},
    {120, 77, 111}, {121, 72, 72}, {122, 75, 110}, {123, 77, 111}, {124, 72, 72}, {125, 100, 173},
    {126, 127, 216}, {127, 127, 241}, {128, 100, 173}, {129, 127, 216}, {130, 127, 241},
};

QImage Picture(int id) { return QImage(QStringLiteral(":/bitmaps/%1.png").arg(id)); }

int DistinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

TEST(Pictures, EveryCataloguePictureHasItsSizeAndAtMostSixteenColours)
{
    for (const auto& entry : kCatalogue) {
        SCOPED_TRACE("picture " + std::to_string(entry.Id));
        const QImage picture = Picture(entry.Id);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), entry.Width);
        EXPECT_EQ(picture.height(), entry.Height);
        // Stored as a palette picture of at most 16 entries, and really
        // using no more than 16 colours.
        EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
        EXPECT_LE(picture.colorCount(), 16);
        EXPECT_LE(DistinctColours(picture), 16);
        EXPECT_FALSE(picture.hasAlphaChannel()) << "pictures are drawn opaque";
    }
}

TEST(Pictures, TheCatalogueHasNoOtherPictures)
{
    QStringList expected;
    for (const auto& entry : kCatalogue)
        expected << QStringLiteral("%1.png").arg(entry.Id);
    QStringList found = QDir(QStringLiteral(":/bitmaps")).entryList(QDir::Files);
    expected.sort();
    found.sort();
    EXPECT_EQ(found, expected);
}

// The program paints from the stored pixels: each must be its 16-colour
// file converted as the window converted it on first use, pixel for pixel,
// and shown over the program's own bytes rather than a copy.
TEST(StoredPictures, AreTheSixteenColourFilesConvertedAndAreNotCopied)
{
    for (const auto& entry : kCatalogue) {
        SCOPED_TRACE("picture " + std::to_string(entry.Id));
        const QImage file = Picture(entry.Id);
        const QImage converted =
            file.convertToFormat(file.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        const QImage stored = StoredPicture(entry.Id);
        ASSERT_FALSE(stored.isNull());
        EXPECT_EQ(stored.format(), converted.format());
        EXPECT_EQ(stored, converted);
        const QResource resource(QStringLiteral(":/pixels/%1.raw").arg(entry.Id));
        EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
        EXPECT_EQ(stored.constBits(), resource.data() + 16) << "the picture is the program's own bytes";
    }
}

// Stored bytes that are not a whole picture (cut short, another tag, a format
// the window does not paint from, rows of the wrong length) give a null
// picture, as does an id the program has no picture for; the canvas draws
// nothing for a null picture.
TEST(StoredPictures, DamagedOrMissingGiveANullPicture)
{
    const QResource resource(QStringLiteral(":/pixels/%1.raw").arg(kCatalogue[0].Id));
    ASSERT_TRUE(resource.isValid());
    const QByteArray whole(reinterpret_cast<const char*>(resource.data()), resource.size());
    const auto read = [](const QByteArray& bytes) {
        return ReadStoredPicture(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
    };
    ASSERT_FALSE(read(whole).isNull());
    const auto withWord = [&whole](int at, quint32 value) {
        QByteArray changed = whole;
        std::memcpy(changed.data() + at, &value, sizeof value);
        return changed;
    };
    const struct {
        const char* What;
        QByteArray Bytes;
    } damaged[] = {
        {"empty", QByteArray()},
        {"only the header", whole.left(16)},
        {"one row short", whole.left(whole.size() - kCatalogue[0].Width * 4)},
        {"a byte too many", whole + '\0'},
        {"another tag", withWord(0, 0x31585a50)},
        {"an indexed format", withWord(8, QImage::Format_Indexed8)},
        {"a format out of range", withWord(8, 0xffffffffu)},
        {"rows of another length", withWord(12, kCatalogue[0].Width * 4 + 4)},
        {"no width", withWord(4, 0)},
    };
    for (const auto& d : damaged)
        EXPECT_TRUE(read(d.Bytes).isNull()) << d.What;

    // Bytes off their word boundary are copied, not read unaligned.
    QByteArray shifted = '\0' + whole;
    const QImage fromShifted =
        ReadStoredPicture(reinterpret_cast<const uchar*>(shifted.constData()) + 1, whole.size());
    EXPECT_EQ(fromShifted, read(whole));

    EXPECT_TRUE(StoredPicture(9999).isNull());
    EnsureGuiApplication();
    QImage stage(800, 600, QImage::Format_RGB32);
    stage.fill(Qt::white);
    const QImage before = stage;
    ImageCanvas canvas(stage);
    EXPECT_TRUE(canvas.PictureSize(9999).isEmpty());
    EXPECT_FALSE(canvas.PictureIsOpaque(9999));
    canvas.DrawBitmap(9999, 10, 10);
    canvas.CopyBitmapRect(9999, 0, 0, 20, 20, 10, 10, 30, 30);
    EXPECT_EQ(stage, before);
}

// Where a picture meets a fill of its screen, its edge has exactly the
// fill's colour, or the screen shows a seam.
struct Edge {
    int Id;
    int Left, Top, Width, Height;  // the pixels of the picture that must be the fill
    QRgb Fill;
    const char* Where;
};

constexpr QRgb kGrass = 0xff008000u;
constexpr QRgb kSky = 0xff3eb8f2u;
constexpr QRgb kGroundBand = 0xffaa8b6fu;
constexpr QRgb kPage = 0xffe6d175u;
constexpr QRgb kWhite = 0xffffffffu;
constexpr QRgb kShopPanel = 0xfffddca4u;
constexpr QRgb kMoneyPlaque = 0xffd7b775u;

constexpr Edge kEdges[] = {
    {150, 0, 0, 391, 1, kWhite, "title: top row on the window's white"},
    {150, 0, 279, 391, 1, kWhite, "title: bottom row"},
    {150, 0, 0, 1, 280, kWhite, "title: left column"},
    {150, 390, 0, 1, 280, kWhite, "title: right column"},
    {1, 0, 0, 640, 1, kGrass, "town: top row on the town's green"},
    {1, 0, 367, 640, 1, kGrass, "town: bottom row"},
    {1, 0, 0, 1, 368, kGrass, "town: left column"},
    {1, 639, 0, 1, 368, kGrass, "town: right column"},
    {2, 0, 49, 800, 1, kGrass, "band: bottom row over the town's green"},
    {2, 100, 0, 386, 1, kSky, "band: top row of the duel's pieces under the sky"},
    {2, 100, 43, 386, 1, kGrass, "band: last row of the duel's pieces over the grass"},
    {2, 295, 0, 1, 43, kSky, "band: first column of the right piece beside the duel's sky"},
    {3, 0, 0, 518, 1, kPage, "calendar heading: top row on the page"},
    {3, 0, 25, 518, 1, kPage, "calendar heading: bottom row"},
    {3, 0, 0, 1, 26, kPage, "calendar heading: left column"},
    {3, 517, 0, 1, 26, kPage, "calendar heading: right column"},
    {151, 620, 95, 176, 126, kShopPanel, "shop: the panel under the offer's texts"},
    {151, 530, 510, 270, 14, kMoneyPlaque, "shop: the plaque under the money line"},
    {4, 4, 0, 392, 1, kGroundBand, "arena: top row under the score board"},
    {4, 0, 216, 400, 1, kGrass, "arena: bottom row over the grass"},
    {8, 0, 0, 150, 1, kGrass, "player's figure: top row"},
    {8, 0, 0, 1, 180, kGrass, "player's figure: left column over the grass"},
    {8, 0, 180, 1, 61, kGroundBand, "player's figure: left column on the ground band"},
    {8, 149, 0, 1, 180, kGrass, "player's figure: right column over the grass"},
    {8, 149, 180, 1, 61, kGroundBand, "player's figure: right column on the ground band"},
    {8, 0, 240, 150, 1, kGroundBand, "player's figure: bottom row"},
    {11, 0, 0, 150, 1, kGrass, "opponent's figure: top row"},
    {11, 0, 0, 1, 180, kGrass, "opponent's figure: left column over the grass"},
    {11, 0, 180, 1, 61, kGroundBand, "opponent's figure: left column on the ground band"},
    {11, 149, 0, 1, 180, kGrass, "opponent's figure: right column over the grass"},
    {11, 149, 180, 1, 61, kGroundBand, "opponent's figure: right column on the ground band"},
    {11, 0, 240, 150, 1, kGroundBand, "opponent's figure: bottom row"},
};

TEST(Pictures, EdgesMeetTheScreensFillsInTheirExactColours)
{
    for (const auto& edge : kEdges) {
        SCOPED_TRACE(edge.Where);
        const QImage picture = Picture(edge.Id);
        ASSERT_FALSE(picture.isNull());
        int wrong = 0;
        for (int y = edge.Top; y < edge.Top + edge.Height; ++y) {
            for (int x = edge.Left; x < edge.Left + edge.Width; ++x)
                wrong += picture.pixel(x, y) != edge.Fill;
        }
        EXPECT_EQ(wrong, 0);
    }
}

struct CursorEntry {
    int Number;
    int HotX, HotY;
    int BeyondX, BeyondY;  // the next pixel past the tip, outside the shape
};

// Up arrow, down arrow, wand, blocked wand: each hot spot is the tip itself.
constexpr CursorEntry kCursors[] = {
    {1, 16, 2, 16, 1},
    {2, 16, 30, 16, 31},
    {3, 23, 4, 24, 3},
    {4, 23, 4, 24, 3},
};

TEST(Cursors, AreTwoColourPicturesWithTheirHotSpotsOnTheTip)
{
    for (const auto& c : kCursors) {
        SCOPED_TRACE("cursor " + std::to_string(c.Number));
        const QImage cursor = QImage(QStringLiteral(":/cursors/%1.png").arg(c.Number)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(cursor.isNull());
        EXPECT_EQ(cursor.size(), QSize(32, 32));
        QSet<QRgb> opaque;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb p = cursor.pixel(x, y);
                if (qAlpha(p) != 0)
                    opaque.insert(p);
            }
        }
        EXPECT_EQ(opaque, (QSet<QRgb>{0xff000000u, 0xffffffffu})) << "black and white only";
        EXPECT_EQ(qAlpha(cursor.pixel(c.HotX, c.HotY)), 255) << "the hot spot is on the drawn tip";
        EXPECT_EQ(qAlpha(cursor.pixel(c.BeyondX, c.BeyondY)), 0) << "and nothing is drawn beyond it";
    }
}

TEST(Cursors, TheBlockedWandDiffersFromTheWandOnlyByItsSign)
{
    const QImage wand = QImage(QStringLiteral(":/cursors/3.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage blocked = QImage(QStringLiteral(":/cursors/4.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(wand.isNull());
    ASSERT_FALSE(blocked.isNull());
    EXPECT_NE(wand, blocked);
    // The tip with the hot spot is the same in both.
    for (int y = 0; y < 10; ++y) {
        for (int x = 18; x < 32; ++x)
            EXPECT_EQ(wand.pixel(x, y), blocked.pixel(x, y)) << x << "," << y;
    }
}

TEST(Icon, IsASquarePictureWithTransparentCorners)
{
    const QImage icon(QStringLiteral(":/icon/zandrel.png"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), icon.height());
    EXPECT_GE(icon.width(), 64);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(icon.width() / 2, icon.height() / 2)), 255);
}

}  // namespace
