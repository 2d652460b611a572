#pragma once
// The painter's tools shared by all picture families: a repeatable dice, a
// few shapes the pictures keep using, and the reduction of a freely painted
// picture to the 16-colour look the game's pictures have.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>
#include <vector>

// Scatter for trees, crowds, stars and sparks. Seeded, so the pictures come
// out the same in every build.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    int Roll(int n);                    // 0..n-1
    double Unit();                      // 0..1
    double Range(double low, double high) { return low + (high - low) * Unit(); }

private:
    std::uint32_t state_;
};

inline QColor C(int r, int g, int b) { return QColor(r, g, b); }

// A new picture, filled with one colour.
QImage NewPicture(int width, int height, QColor fill);
// A painter with antialiasing on (edges are smoothed before the colours are
// reduced, which gives the outlines their shading).
void Smooth(QPainter& p);

// The fills of the game's screens, which pictures meet at their edges.
inline const QColor kGrass = C(0, 128, 0);
inline const QColor kSkyBlue = C(62, 184, 242);
inline const QColor kGroundBand = C(170, 139, 111);
inline const QColor kPagePaper = C(230, 209, 117);
inline const QColor kShopPanel = C(253, 220, 164);
inline const QColor kMoneyPlaque = C(215, 183, 117);
inline const QColor kWhite = C(255, 255, 255);
inline const QColor kBlack = C(0, 0, 0);

enum class Dither { None, Ordered };

// Reduces a picture to at most maxColours colours. The colours in keep are
// palette entries as they are, so pixels of those colours stay exact (the
// fills a picture meets at its edges); the other entries are chosen to suit
// the picture (k-means over its colours). The result is an indexed picture.
QImage ReduceColours(const QImage& picture, const std::vector<QRgb>& keep, int maxColours = 16,
                     Dither dither = Dither::None);
// The two halves of ReduceColours: choosing the palette, and mapping every
// pixel to its nearest entry (pixels already of an entry's colour stay).
std::vector<QRgb> PaletteFor(const QImage& picture, const std::vector<QRgb>& keep, int maxColours = 16);
QImage MapColours(const QImage& picture, const std::vector<QRgb>& palette, Dither dither = Dither::None);
// The number of different colours in a picture.
int CountColours(const QImage& picture);

// Shapes.
QPainterPath Ellipse(QPointF centre, double rx, double ry);
QPainterPath Polygon(std::initializer_list<QPointF> points);
// A closed smooth outline through the points (Catmull-Rom), for flames,
// clouds and waves.
QPainterPath SmoothClosed(const std::vector<QPointF>& points);
QPainterPath SmoothOpen(const std::vector<QPointF>& points);
// A flame tongue standing on its base: base centre, width and height, the tip
// leaning sideways by lean (fraction of the height).
QPainterPath FlameTongue(QPointF base, double width, double height, double lean);
// A puffy cloud made of overlapping circles over a flat-ish bottom.
QPainterPath CloudShape(QRectF box, int puffs, Dice& dice);
// A lightning bolt from one point to another, zig-zagging, of a width.
QPainterPath Bolt(QPointF from, QPointF to, int segments, double width, Dice& dice);
// A five-pointed star.
QPainterPath Star(QPointF centre, double outer, double inner, double rotationDegrees = -90.0);
// Text as a path in Liberation Serif (a font the project installs).
QPainterPath TextPath(const QString& text, QPointF baseline, double pixelSize, bool bold, bool italic = false);
