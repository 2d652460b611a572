/*
 * Supplies the shared drawing kit for the picture generators: a seeded dice for repeatable
 * randomness, builders for smooth curves, flames, clouds, bolts, stars and text outlines, and
 * colour reduction. Colour reduction runs in two steps. PaletteFor counts the picture's colours
 * and picks at most maxColours, putting requested colours first, seeding the rest with frequent,
 * well separated colours and refining them by k-means. MapColours then turns the picture into an
 * indexed image through that palette, optionally with ordered dithering, and ReduceColours chains
 * the two.
 */
#include "art_kit.h"

#include <QFont>

#include <algorithm>
#include <cmath>
#include <unordered_map>

// Three shift-xor steps advance the state, so the same seed always yields the same sequence; the
// result is the state modulo n, and n of zero or less gives 0 while still advancing the state.
int Dice::Roll(int n)
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return n <= 0 ? 0 : static_cast<int>(state_ % static_cast<std::uint32_t>(n));
}

// Rolls one of 2^24 steps and divides by 2^24, giving a value in [0, 1) that never reaches 1.
double Dice::Unit() { return Roll(1 << 24) / static_cast<double>(1 << 24); }

QImage NewPicture(int width, int height, QColor fill)
{
    // ARGB32 keeps an alpha channel, so a transparent fill colour stays transparent.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

void Smooth(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

namespace {

// Colour distance weighted the way the eye weighs the channels.
inline int Distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// The palette must hold at least one entry; on a tie the lower index wins because only a strictly
// smaller distance replaces the best.
int Nearest(const std::vector<QRgb>& palette, QRgb c)
{
    int best = 0, bestDistance = Distance(palette[0], c);
    for (int i = 1; i < static_cast<int>(palette.size()); ++i) {
        const int d = Distance(palette[static_cast<std::size_t>(i)], c);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// A 4x4 ordered-dither matrix of thresholds 0 to 15; MapColours subtracts 8 and multiplies by 3,
// so offsets run from -24 to +21.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

}  // namespace

// Alpha is forced to opaque throughout, so colours differing only in alpha count as one.
std::vector<QRgb> PaletteFor(const QImage& source, const std::vector<QRgb>& keepIn, int maxColours)
{
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    std::unordered_map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    std::vector<QRgb> keep;
    for (QRgb k : keepIn) {
        k |= 0xff000000u;
        // A kept colour is taken once and only if the picture uses it, so keep may shrink below
        // keepIn.
        if (std::find(keep.begin(), keep.end(), k) == keep.end() && counts.count(k))
            keep.push_back(k);
    }
    if (static_cast<int>(keep.size()) > maxColours)
        keep.resize(static_cast<std::size_t>(maxColours));

    std::vector<std::pair<QRgb, int>> colours(counts.begin(), counts.end());
    std::sort(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
        // Ties in count are broken by colour value so the order, and thus the palette, is the same
        // on every run.
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    // With few enough colours the exact set is returned, ordered by use, and keep plays no part in
    // the order.
    if (static_cast<int>(colours.size()) <= maxColours) {
        std::vector<QRgb> all;
        for (const auto& c : colours)
            all.push_back(c.first);
        return all;
    }

    // Seed the free entries with the most used colours that differ clearly
    // from the ones already chosen, then let k-means settle them.
    std::vector<QRgb> palette = keep;
    // Thresholds fall from strict to 1, so the first passes favour clearly distinct colours and
    // the last accepts any colour not already present, until maxColours is reached.
    for (int threshold : {2400, 900, 300, 60, 1}) {
        for (const auto& c : colours) {
            if (static_cast<int>(palette.size()) >= maxColours)
                break;
            bool farEnough = true;
            for (QRgb p : palette)
                farEnough = farEnough && Distance(p, c.first) >= threshold;
            if (farEnough)
                palette.push_back(c.first);
        }
    }
    // Entries up to fixed are the kept colours; the k-means loop below never moves them.
    const std::size_t fixed = keep.size();
    // Each round assigns every colour to its nearest entry weighted by pixel count, then moves
    // each free entry to the weighted mean; an entry that wins no colours stays where it is.
    for (int round = 0; round < 12; ++round) {
        std::vector<double> sr(palette.size()), sg(palette.size()), sb(palette.size()), n(palette.size());
        for (const auto& c : colours) {
            const auto i = static_cast<std::size_t>(Nearest(palette, c.first));
            sr[i] += qRed(c.first) * static_cast<double>(c.second);
            sg[i] += qGreen(c.first) * static_cast<double>(c.second);
            sb[i] += qBlue(c.first) * static_cast<double>(c.second);
            n[i] += c.second;
        }
        for (std::size_t i = fixed; i < palette.size(); ++i) {
            if (n[i] > 0)
                palette[i] = qRgb(static_cast<int>(std::lround(sr[i] / n[i])), static_cast<int>(std::lround(sg[i] / n[i])),
                                  static_cast<int>(std::lround(sb[i] / n[i])));
        }
    }
    // An entry that drifted onto the colour of another is dropped, so the
    // palette lists each colour once.
    std::vector<QRgb> unique;
    for (QRgb p : palette) {
        if (std::find(unique.begin(), unique.end(), p | 0xff000000u) == unique.end())
            unique.push_back(p | 0xff000000u);
    }
    return unique;
}

QImage MapColours(const QImage& source, const std::vector<QRgb>& palette, Dither dither)
{
    // Indexed8 stores one byte per pixel, so the palette indexes 0 to 255.
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    QImage out(picture.size(), QImage::Format_Indexed8);
    QVector<QRgb> table;
    for (QRgb p : palette)
        table.push_back(p | 0xff000000u);
    out.setColorTable(table);
    std::unordered_map<QRgb, int> exact;
    // Filled from the last entry down so that, if two entries share a colour, the lower index
    // wins.
    for (int i = static_cast<int>(palette.size()); i-- > 0;)
        exact[palette[static_cast<std::size_t>(i)] | 0xff000000u] = i;
    // Caches nearest lookups for the undithered case only; a dithered pixel's result depends on
    // its position.
    std::unordered_map<QRgb, int> memo;
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* dest = out.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = line[x] | 0xff000000u;
            const auto hit = exact.find(c);
            // Exact palette colours are never dithered, so flat areas already in the palette stay
            // flat.
            if (hit != exact.end()) {
                dest[x] = static_cast<uchar>(hit->second);
                continue;
            }
            if (dither == Dither::Ordered) {
                // For example kBayer[0][0] = 0 gives an offset of -24 added to all three channels,
                // while kBayer[0][1] = 8 gives 0.
                const int offset = (kBayer[y & 3][x & 3] - 8) * 3;
                const QRgb shifted = qRgb(std::clamp(qRed(c) + offset, 0, 255), std::clamp(qGreen(c) + offset, 0, 255),
                                          std::clamp(qBlue(c) + offset, 0, 255));
                dest[x] = static_cast<uchar>(Nearest(palette, shifted));
                continue;
            }
            auto found = memo.find(c);
            if (found == memo.end())
                found = memo.emplace(c, Nearest(palette, c)).first;
            dest[x] = static_cast<uchar>(found->second);
        }
    }
    return out;
}

QImage ReduceColours(const QImage& picture, const std::vector<QRgb>& keep, int maxColours, Dither dither)
{
    return MapColours(picture, PaletteFor(picture, keep, maxColours), dither);
}

int CountColours(const QImage& source)
{
    // Alpha is ignored, matching the counting in PaletteFor.
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    std::unordered_map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    return static_cast<int>(counts.size());
}

QPainterPath Ellipse(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// The first point starts the path and each later one adds a straight edge; the subpath is closed
// back to the start.
QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& p : points) {
        if (first)
            path.moveTo(p);
        else
            path.lineTo(p);
        first = false;
    }
    path.closeSubpath();
    return path;
}

namespace {

// Uniform Catmull-Rom through every point, each span written as a cubic Bezier with controls p1 +
// (p2 - p0) / 6 and p2 - (p3 - p1) / 6.
void CatmullRom(QPainterPath& path, const std::vector<QPointF>& pts, bool closed)
{
    const int n = static_cast<int>(pts.size());
    auto at = [&](int i) {
        // Closed curves wrap indices, so -1 maps to n - 1; open curves clamp, repeating the end
        // points so the curve ends at them.
        if (closed)
            return pts[static_cast<std::size_t>((i % n + n) % n)];
        return pts[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
    };
    path.moveTo(pts[0]);
    // A closed curve needs one extra span to return from the last point to the first.
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (closed)
        path.closeSubpath();
}

}  // namespace

QPainterPath SmoothClosed(const std::vector<QPointF>& points)
{
    QPainterPath path;
    // Fewer than three points give an empty path.
    if (points.size() >= 3)
        CatmullRom(path, points, true);
    return path;
}

QPainterPath SmoothOpen(const std::vector<QPointF>& points)
{
    QPainterPath path;
    // Fewer than two points give an empty path.
    if (points.size() >= 2)
        CatmullRom(path, points, false);
    return path;
}

// The tip sits height above the base and lean * height to the side; lean 0.2 with height 20 puts
// it 4 to the right.
QPainterPath FlameTongue(QPointF base, double width, double height, double lean)
{
    const double w = width / 2.0;
    const QPointF tip = base + QPointF(lean * height, -height);
    QPainterPath path;
    path.moveTo(base + QPointF(-w, 0));
    path.cubicTo(base + QPointF(-w * 1.1, -height * 0.45), tip + QPointF(-w * 0.35 - lean * height * 0.5, height * 0.4),
                 tip);
    path.cubicTo(tip + QPointF(w * 0.35 - lean * height * 0.2, height * 0.45), base + QPointF(w * 1.1, -height * 0.4),
                 base + QPointF(w, 0));
    // The bottom bulges below the base by w * 0.45, since y grows downward.
    path.quadTo(base + QPointF(0, w * 0.45), base + QPointF(-w, 0));
    path.closeSubpath();
    return path;
}

// A rounded bar along the bottom of box plus puffs spread across its width; winding fill and
// simplified merge the overlaps into one outline.
QPainterPath CloudShape(QRectF box, int puffs, Dice& dice)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const double bottomR = box.height() * 0.32;
    path.addRoundedRect(QRectF(box.left() + bottomR * 0.5, box.bottom() - bottomR * 2.0, box.width() - bottomR,
                               bottomR * 2.0),
                        bottomR, bottomR);
    for (int i = 0; i < puffs; ++i) {
        const double t = (i + 0.5) / puffs;
        // Middle is 1 at the centre and 0.3 at the ends; with 3 puffs, t is 1/6, 1/2, 5/6, giving
        // about 0.53, 1 and 0.53, so the middle puff is largest and highest.
        const double middle = 1.0 - std::abs(t - 0.5) * 1.4;
        // One dice draw per puff, so the same seed and puff count give the same cloud.
        const double r = box.height() * (0.28 + 0.22 * middle) * dice.Range(0.85, 1.1);
        const double cx = box.left() + r + (box.width() - 2 * r) * t;
        const double cy = box.bottom() - bottomR - r * 0.55 * middle - r * 0.3;
        // The centre is held at least r below the top, so no puff rises above box.
        path.addEllipse(QPointF(cx, std::max(cy, box.top() + r)), r, r);
    }
    return path.simplified();
}

// Inner spine points alternate sides of the line from from to to by 0.35 to 0.7 of a segment's
// length; the ends lie on the line, and only the segments - 1 inner points draw from dice.
QPainterPath Bolt(QPointF from, QPointF to, int segments, double width, Dice& dice)
{
    // A polygon: down one side of the zig-zag and back up the other.
    std::vector<QPointF> spine;
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF normal(-d.y() / length, d.x() / length);
    for (int i = 0; i <= segments; ++i) {
        const double t = static_cast<double>(i) / segments;
        double swing = (i == 0 || i == segments) ? 0.0 : (i % 2 ? 1.0 : -1.0) * length / segments * dice.Range(0.35, 0.7);
        spine.push_back(from + d * t + normal * swing);
    }
    QPainterPath path;
    path.moveTo(spine[0] - normal * width * 0.3);
    for (std::size_t i = 1; i < spine.size(); ++i) {
        // Width tapers toward to; with 9 segments the last point keeps 1 - 0.8 * 9 / 10 = 0.28 of
        // width.
        const double w = width * (1.0 - 0.8 * static_cast<double>(i) / static_cast<double>(spine.size()));
        path.lineTo(spine[i] - normal * w * 0.5);
    }
    for (std::size_t i = spine.size(); i-- > 0;) {
        const double w = width * (1.0 - 0.8 * static_cast<double>(i) / static_cast<double>(spine.size()));
        path.lineTo(spine[i] + normal * w * 0.5);
    }
    path.closeSubpath();
    return path;
}

// Ten vertices 36 degrees apart alternate outer and inner radius, giving five points; rotation 0
// puts the first point on +x, and angles turn clockwise on screen since y grows down.
QPainterPath Star(QPointF centre, double outer, double inner, double rotationDegrees)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = (rotationDegrees + 36.0 * i) * 3.141592653589793 / 180.0;
        const QPointF p = centre + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QPainterPath TextPath(const QString& text, QPointF baseline, double pixelSize, bool bold, bool italic)
{
    QFont font("Liberation Serif");
    // The size is truncated to whole pixels, so 12.7 becomes 12.
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    QPainterPath path;
    // The baseline point is where the text's baseline starts, not its top-left corner.
    path.addText(baseline, font, text);
    return path;
}
