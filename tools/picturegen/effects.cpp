#include "effects.h"

#include "art_kit.h"
#include "catalogue.h"
#include "duel_scene.h"
#include "studio.h"

#include <QRegion>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace {

struct Placement {
    const SpellAnimation* Anim;
    int Step;
    QRect Rect;  // on the screen
};

std::vector<Placement> PlacementsOf(int id, QSize size)
{
    std::vector<Placement> found;
    for (const auto& anim : SpellAnimations()) {
        for (int i = 0; i < static_cast<int>(anim.Steps.size()); ++i) {
            const FrameStep& s = anim.Steps[static_cast<std::size_t>(i)];
            if (s.Bitmap == id)
                found.push_back({&anim, i, QRect(QPoint(s.Left, s.Top), size)});
        }
    }
    return found;
}

}  // namespace

void FrameCanvas::Unclip()
{
    P.setClipping(false);
    Whole = true;
}

void FrameCanvas::RestoreScene()
{
    P.save();
    P.resetTransform();
    P.setClipping(false);
    P.drawImage(ScreenPlace.topLeft(), Scene, ScreenPlace);
    P.restore();
}

void FrameCanvas::UprightText(const QPointF& centre, const QString& text, double pixelSize, const QColor& colour,
                              const QColor& outline)
{
    P.save();
    const QPointF onScreen = P.transform().map(centre);
    P.resetTransform();  // the clip stays where it was on the screen
    QPainterPath path = TextPath(text, QPointF(0, 0), pixelSize, true);
    const QRectF box = path.boundingRect();
    path.translate(onScreen - box.center());
    P.setPen(QPen(outline, 1.4));
    P.setBrush(colour);
    P.drawPath(path);
    P.restore();
}

QImage FrameCanvas::Figure(Pose pose, bool withHat) const
{
    // The sprite in the mage's own frame (the opponent's is painted mirrored
    // on screen, and this painter's transform mirrors it back).
    QImage sprite(kFigureWidth, kFigureHeight, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter p(&sprite);
    PaintMage(p, Target, pose, withHat);
    return sprite;
}

QImage FrameCanvas::Hat() const
{
    // What the full figure has over the hatless one.
    const QImage with = Figure(Pose::Casting, true).convertToFormat(QImage::Format_ARGB32);
    const QImage without = Figure(Pose::Casting, false).convertToFormat(QImage::Format_ARGB32);
    QImage hat(with.size(), QImage::Format_ARGB32);
    hat.fill(Qt::transparent);
    for (int y = 0; y < 72; ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                hat.setPixel(x, y, with.pixel(x, y));
        }
    }
    return hat;
}

namespace {

void PaintAtPlaces(Studio& studio, int id, const std::vector<Placement>& places, Side target,
                   const FramePainter& paint)
{
    static std::unordered_map<const Studio*, QImage> scenes;
    auto scene = scenes.find(&studio);
    if (scene == scenes.end())
        scene = scenes.emplace(&studio, DuelScreenCasting(studio)).first;
    const QImage& casting = scene->second;

    // What the screen shows where a frame goes: round its edge, whatever the
    // spell's earlier frames left there (so the new frame joins them); inside,
    // the scene as it is without the effect, for the painter to paint over.
    constexpr int kRing = 3;
    auto beneath = [&](const Placement& place) {
        QImage state = casting;
        if (place.Anim) {
            for (int i = 0; i < place.Step; ++i) {
                const FrameStep& step = place.Anim->Steps[static_cast<std::size_t>(i)];
                if (studio.Has(step.Bitmap))
                    DrawFrameStep(state, studio, step);
            }
        }
        const QRect inside = place.Rect.adjusted(kRing, kRing, -kRing, -kRing);
        QPainter p(&state);
        p.drawImage(inside.topLeft(), casting, inside);
        return state;
    };
    const Placement& first = places.front();
    const QImage base = beneath(first);
    const QImage under = base.copy(first.Rect);

    // Where the other places see something else under the frame.
    QRegion differs;
    for (const auto& other : places) {
        const QImage there = beneath(other).copy(other.Rect);
        for (int y = 0; y < under.height(); ++y) {
            for (int x = 0; x < under.width(); ++x) {
                if (there.pixel(x, y) != under.pixel(x, y))
                    differs += QRect(first.Rect.left() + x, first.Rect.top() + y, 1, 1);
            }
        }
    }

    QImage screen = base.copy();
    bool whole = false;
    {
        QPainter p(&screen);
        Smooth(p);
        // Effects keep a pixel clear of the frame's edge, so that its edge is
        // what lies beneath it and no effect ends in a cut.
        p.setClipRect(QRect(first.Rect).adjusted(1, 1, -1, -1));
        const QTransform toScreen = FigureToScreen(target);
        p.setTransform(toScreen);
        const QTransform toMage = toScreen.inverted();
        QPainterPath differsPath;
        differsPath.addRegion(differs);
        FrameCanvas canvas{p,       id,     first.Step, target, toMage.mapRect(QRectF(first.Rect)), first.Rect,
                           casting, studio, toMage.map(differsPath)};
        paint(canvas);
        whole = canvas.Whole;
    }
    const QImage frame = screen.copy(first.Rect);

    int uncovered = 0;
    for (const QRect& r : differs) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const int fx = x - first.Rect.left(), fy = y - first.Rect.top();
                if (frame.pixel(fx, fy) == under.pixel(fx, fy))
                    ++uncovered;
            }
        }
    }
    if (uncovered > 0 && !whole)
        studio.Warn("frame " + std::to_string(id) + ": " + std::to_string(uncovered) +
                    " pixels show the wrong thing at another of its places");

    // The colours of the scene beneath stay exact, so the frame joins the
    // figure and the grass without a seam; the effect gets the rest.
    std::map<QRgb, int> counts;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.pixel(x, y) == under.pixel(x, y))
                ++counts[under.pixel(x, y)];
        }
    }
    std::vector<std::pair<int, QRgb>> byUse;
    for (const auto& [colour, n] : counts)
        byUse.push_back({n, colour});
    std::sort(byUse.rbegin(), byUse.rend());
    // The colours on the frame's edge come first: they must stay exact for
    // the frame to join what lies round it.
    std::vector<QRgb> keep;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const bool edge = x == 0 || y == 0 || x == frame.width() - 1 || y == frame.height() - 1;
            const QRgb c = frame.pixel(x, y);
            if (edge && c == under.pixel(x, y) && std::find(keep.begin(), keep.end(), c) == keep.end())
                keep.push_back(c);
        }
    }
    // Next the colours where another frame of the same spell has its edge
    // over this one: that frame is drawn over what this one left, so a
    // figure colour this frame let go of would show there as a cut.
    auto onOtherEdge = [&](int fx, int fy) {
        for (const auto& place : places) {
            if (!place.Anim)
                continue;
            const QPoint at = place.Rect.topLeft() + QPoint(fx, fy);
            for (const FrameStep& step : place.Anim->Steps) {
                const PictureSize size = SizeOf(step.Bitmap);
                const QRect other(step.Left, step.Top, size.Width, size.Height);
                if (other == place.Rect || !other.contains(at))
                    continue;
                if (at.x() == other.left() || at.x() == other.right() || at.y() == other.top() ||
                    at.y() == other.bottom())
                    return true;
            }
        }
        return false;
    };
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb c = frame.pixel(x, y);
            if (keep.size() < 13 && c == under.pixel(x, y) && std::find(keep.begin(), keep.end(), c) == keep.end() &&
                onOtherEdge(x, y))
                keep.push_back(c);
        }
    }
    for (const auto& [n, colour] : byUse) {
        if (keep.size() < 13 && std::find(keep.begin(), keep.end(), colour) == keep.end())
            keep.push_back(colour);
    }
    if (byUse.size() > keep.size() + 1)
        studio.Note("frame " + std::to_string(id) + ": " + std::to_string(byUse.size() - keep.size()) +
                    " rarely used colours of the figure beneath take their nearest kept colour");
    studio.Finish(id, frame, keep);

}

}  // namespace

void PaintEffectFrame(Studio& studio, int id, const FramePainter& paint)
{
    const PictureSize size = SizeOf(id);
    const auto places = PlacementsOf(id, QSize(size.Width, size.Height));
    if (places.empty()) {
        studio.Warn("frame " + std::to_string(id) + " is used by no spell");
        return;
    }
    PaintAtPlaces(studio, id, places, places.front().Anim->Target, paint);
}

void PaintTurnFrame(Studio& studio, const TurnFramePlace& frame, Side caster, const FramePainter& paint)
{
    const PictureSize size = SizeOf(frame.Bitmap);
    PaintAtPlaces(studio, frame.Bitmap, {{nullptr, 0, QRect(frame.Left, frame.Top, size.Width, size.Height)}}, caster,
                  paint);
}

void PaintFlames(QPainter& p, QPointF from, QPointF to, double height, int tongues, unsigned seed, double spread)
{
    Dice dice(seed);
    const QColor layers[] = {Fx::FireRed, Fx::FireOrange, Fx::FireYellow};
    const double scales[] = {1.0, 0.72, 0.42};
    std::vector<double> leans, heights, widths;
    for (int i = 0; i < tongues; ++i) {
        leans.push_back(dice.Range(-0.25, 0.25));
        heights.push_back(height * dice.Range(0.6, 1.0));
        widths.push_back(dice.Range(0.9, 1.3));
    }
    p.save();
    p.setPen(Qt::NoPen);
    const double step = tongues > 1 ? 1.0 / (tongues - 1) : 0.0;
    const QPointF along = to - from;
    const double width = std::hypot(along.x(), along.y()) / std::max(1, tongues - 1) * 1.6 * spread;
    for (int layer = 0; layer < 3; ++layer) {
        p.setBrush(layers[layer]);
        for (int i = 0; i < tongues; ++i) {
            const QPointF base = from + along * (i * step);
            const double s = scales[layer];
            p.drawPath(FlameTongue(base, std::max(2.0, width * widths[static_cast<std::size_t>(i)] * s),
                                   heights[static_cast<std::size_t>(i)] * s, leans[static_cast<std::size_t>(i)]));
        }
    }
    p.restore();
}

std::vector<RowSpan> SilhouetteRows(const QImage& sprite)
{
    std::vector<RowSpan> rows(static_cast<std::size_t>(sprite.height()));
    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            if (qAlpha(sprite.pixel(x, y)) > 128) {
                auto& r = rows[static_cast<std::size_t>(y)];
                if (r.Empty())
                    r.Left = x;
                r.Right = x;
            }
        }
    }
    return rows;
}

namespace {

// The sprite with every visible pixel recoloured by recolour; the
// transparent ones stay so.
template <typename Recolour>
QImage Recoloured(const QImage& sprite, Recolour recolour)
{
    QImage out = sprite.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = out.pixel(x, y);
            if (qAlpha(c) == 0)
                continue;
            const QColor to = recolour(c);
            out.setPixel(x, y, qRgba(to.red(), to.green(), to.blue(), qAlpha(c)));
        }
    }
    return out;
}

}  // namespace

QImage Charred(const QImage& sprite)
{
    return Recoloured(sprite, [](QRgb c) {
        const int light = (qRed(c) * 3 + qGreen(c) * 4 + qBlue(c) * 2) / 9;
        // Light parts (beard, eyes' whites) stay ash grey, the rest soot.
        return light > 200 ? Fx::SmokeLight : light > 120 ? Fx::Smoke : Fx::Soot;
    });
}

QImage Tinted(const QImage& sprite, const QColor& colour, double amount)
{
    auto mix = [amount](int a, int b) { return static_cast<int>(a + (b - a) * amount); };
    return Recoloured(sprite, [&](QRgb c) {
        return QColor(mix(qRed(c), colour.red()), mix(qGreen(c), colour.green()), mix(qBlue(c), colour.blue()));
    });
}
