/*
 * Paints the two mages from one routine and stores their pictures. PaintMage layers shoes, robe,
 * head, hat, arm and, when casting, sparks, all in the mage's own frame with x growing towards the
 * front. The Outfit picked by side supplies the colours, and a few branches on Side add the
 * details that differ. MageSprite renders a mage onto a transparent sprite, mirroring the
 * opponent, and FigureToScreen gives the matching mapping onto the screen. PaintFigures puts both
 * poses of each mage on grass and ground, maps them to one shared palette, and stores the standing
 * figure whole and the casting pose cut down to its frame.
 */
#include "figures.h"

#include "art_kit.h"
#include "studio.h"

namespace {

// Every colour a mage is painted in; beyond these the routines use only a few fixed tones (the
// wand, the buckle, the sparks, white).
struct Outfit {
    QColor Outline;
    QColor RobeDark, Robe, RobeLight;
    QColor Trim;
    QColor Skin, SkinShade;
    QColor Hair, HairShade;
    QColor Hat, HatDark, HatBand;
    QColor Shoes;
    bool LongBeard;  // the player's white beard; the opponent wears a goatee
};

// The player: a kindly old mage in blue with a white beard and a starry hat.
const Outfit kPlayerOutfit{C(16, 18, 40),   C(26, 48, 132),  C(46, 90, 196),  C(104, 150, 236), C(244, 204, 64),
                           C(244, 198, 160), C(206, 148, 116), C(240, 240, 240), C(176, 180, 204), C(46, 90, 196),
                           C(26, 48, 132),  C(244, 204, 64),  C(70, 44, 28),   true};
// The opponent: a dark sorcerer in crimson with a black goatee and a
// charcoal hat with a blood-red band.
const Outfit kOpponentOutfit{C(12, 8, 12),    C(96, 14, 40),   C(160, 28, 58),  C(214, 84, 104), C(40, 36, 44),
                             C(226, 204, 184), C(168, 140, 128), C(24, 22, 26),   C(70, 66, 74),   C(64, 62, 72),
                             C(36, 34, 42),   C(192, 20, 30),  C(20, 16, 20),   false};

// Any side that is not the player gets the opponent's outfit.
const Outfit& OutfitOf(Side who) { return who == Side::Player ? kPlayerOutfit : kOpponentOutfit; }

QPainterPath RobePath()
{
    // The robe's outline, traced from the back shoulder down the back, along the hem and up the
    // front; it spans x 26 to 93, about Body::BackX to FrontX.
    return SmoothClosed({{52, 90}, {42, 96}, {36, 120}, {32, 160}, {28, 200}, {26, 226}, {44, 229}, {62, 229},
                         {80, 229}, {93, 227}, {90, 190}, {86, 150}, {82, 118}, {76, 98}, {66, 90}});
}

QPainterPath HatCone()
{
    // A tall cone whose top bends back over the mage's head: the front rises
    // almost straight, the tip falls behind.
    return SmoothClosed({{38, 62}, {38, 44}, {37, 26}, {37, 12}, {38, 3}, {43, 4}, {52, 11}, {61, 18}, {67, 25},
                         {70, 36}, {71, 50}, {72, 62}});
}

void PaintRobe(QPainter& p, const Outfit& o, Side who)
{
    const QPainterPath robe = RobePath();
    p.setPen(QPen(o.Outline, 1.6));
    p.setBrush(o.Robe);
    p.drawPath(robe);
    p.save();
    // Until restore, painting is clipped to the robe, so the shade shapes and the hem band (x 14
    // to 104) may overrun the outline and still end at its edge.
    p.setClipPath(robe);
    p.setPen(Qt::NoPen);
    // Shade on the back, light down the front.
    p.setBrush(o.RobeDark);
    p.drawPath(SmoothClosed({{24, 90}, {46, 96}, {44, 140}, {46, 190}, {50, 232}, {14, 232}}));
    p.setBrush(o.RobeLight);
    p.drawPath(SmoothClosed({{78, 104}, {84, 130}, {88, 170}, {92, 228}, {86, 228}, {82, 170}, {78, 130}, {74, 106}}));
    // Folds.
    p.setPen(QPen(o.RobeDark, 1.4));
    p.drawLine(QPointF(58, 160), QPointF(54, 226));
    p.drawLine(QPointF(72, 162), QPointF(76, 226));
    p.drawLine(QPointF(44, 170), QPointF(40, 224));
    // The hem.
    p.setPen(Qt::NoPen);
    p.setBrush(o.Trim);
    p.drawRect(QRectF(14, 219, 90, 5));
    if (who == Side::Player) {
        p.drawPath(Star({50, 196}, 4.5, 2.0));
        p.drawPath(Star({76, 204}, 3.5, 1.6));
        p.drawPath(Star({62, 178}, 3.0, 1.3));
    } else {
        // The sorcerer's runes down the front.
        p.setPen(QPen(o.HatBand, 1.6));
        p.setBrush(Qt::NoBrush);
        // Three crosses, 6 by 6 and 16 apart, at y 172, 188 and 204 down the robe's front.
        for (int i = 0; i < 3; ++i) {
            const double y = 172 + 16 * i;
            p.drawLine(QPointF(78, y), QPointF(84, y + 6));
            p.drawLine(QPointF(84, y), QPointF(78, y + 6));
        }
    }
    p.restore();
    // The belt.
    p.setPen(QPen(o.Outline, 1.2));
    p.setBrush(o.Trim);
    p.drawPath(SmoothClosed({{35, 146}, {60, 149}, {86, 146}, {87, 152}, {60, 155}, {34, 152}}));
    if (who == Side::Opponent) {
        p.setBrush(o.HatBand);
        p.drawEllipse(QPointF(68, 151), 3.5, 3.5);  // a ruby clasp
    }
}

// PaintMage calls this before PaintRobe, so the robe hides the shoes' tops (they reach up to row
// 225) and only their toes show below the hem.
void PaintShoes(QPainter& p, const Outfit& o)
{
    p.setPen(QPen(o.Outline, 1.2));
    p.setBrush(o.Shoes);
    p.drawPath(SmoothClosed({{62, 226}, {76, 225}, {88, 228}, {90, 233}, {62, 233}}));
    p.drawPath(SmoothClosed({{36, 226}, {52, 225}, {60, 229}, {58, 234}, {36, 234}}));
}

void PaintHead(QPainter& p, const Outfit& o, Side who)
{
    const QPointF c = Body::HeadCentre;
    // Hair at the back.
    p.setPen(QPen(o.Outline, 1.2));
    p.setBrush(o.Hair);
    p.drawPath(SmoothClosed({{46, 64}, {42, 78}, {44, 92}, {52, 96}, {56, 82}, {54, 66}}));
    // The face in profile: the nose points forward.
    p.setBrush(o.Skin);
    QPainterPath face = Ellipse(c, Body::HeadRadius, Body::HeadRadius);
    // The nose triangle is united with the head's circle so one outline runs round both, with no
    // line where the nose meets the face.
    face = face.united(Polygon({{68, 72}, {77, 82}, {69, 84}}));
    p.drawPath(face);
    p.setPen(Qt::NoPen);
    p.setBrush(o.SkinShade);
    p.drawPath(Ellipse({51, 80}, 5, 7));
    // Ear.
    p.setPen(QPen(o.Outline, 1.0));
    p.setBrush(o.SkinShade);
    p.drawEllipse(QPointF(53, 77), 3, 4.5);
    // Eye and brow.
    p.setPen(Qt::NoPen);
    p.setBrush(who == Side::Player ? o.Outline : o.HatBand);
    p.drawEllipse(QPointF(66, 73), 1.8, 2.0);
    // The player's brow is level and in hair colour; the opponent's runs 5 pixels down towards the
    // nose, in the outline colour.
    p.setPen(QPen(who == Side::Player ? o.Hair : o.Outline, 2.4, Qt::SolidLine, Qt::RoundCap));
    if (who == Side::Player)
        p.drawLine(QPointF(61, 68), QPointF(71, 69));
    else
        p.drawLine(QPointF(60, 66), QPointF(72, 71));  // a frown
    // The beard.
    p.setPen(QPen(o.Outline, 1.2));
    p.setBrush(o.Hair);
    // The long beard reaches down to row 130 over the chest; the goatee stops at row 106.
    if (o.LongBeard) {
        p.drawPath(SmoothClosed({{52, 84}, {62, 88}, {72, 84}, {78, 90}, {78, 102}, {74, 116}, {69, 130},
                                 {62, 116}, {54, 102}, {50, 92}}));
        p.setPen(QPen(o.HairShade, 1.2));
        p.drawLine(QPointF(62, 96), QPointF(66, 118));
        p.drawLine(QPointF(70, 94), QPointF(71, 112));
        // Moustache.
        p.setPen(QPen(o.Outline, 1.0));
        p.setBrush(o.Hair);
        p.drawPath(SmoothClosed({{62, 85}, {70, 82}, {78, 86}, {72, 88}}));
    } else {
        p.drawPath(SmoothClosed({{60, 86}, {68, 86}, {74, 85}, {73, 94}, {68, 106}, {64, 94}}));
        p.setPen(QPen(o.Hair, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The goatee's moustache is an open stroke without fill, curling forward past the nose.
        p.drawPath(SmoothOpen({{66, 83}, {73, 81}, {79, 85}, {80, 89}}));
    }
}

void PaintHat(QPainter& p, const Outfit& o, Side who)
{
    p.setPen(QPen(o.Outline, 1.6));
    p.setBrush(o.Hat);
    p.drawPath(HatCone());
    p.save();
    // Clipped to the cone, so the back shade and the band (a rectangle x 32 to 76) are cut to the
    // cone's curve.
    p.setClipPath(HatCone());
    p.setPen(Qt::NoPen);
    p.setBrush(o.HatDark);
    p.drawPath(SmoothClosed({{34, 0}, {44, 8}, {47, 30}, {49, 66}, {32, 66}}));
    p.setBrush(o.HatBand);
    p.drawRect(QRectF(32, 53, 44, 6));
    if (who == Side::Player) {
        p.setBrush(o.Trim);
        p.drawPath(Star({58, 38}, 5, 2.2));
        p.drawPath(Star({48, 20}, 3.2, 1.4));
        // The crescent: a disc with a slightly smaller disc, shifted up and forward, taken out of
        // it.
        QPainterPath moon = Ellipse({62, 46}, 3.6, 3.6).subtracted(Ellipse({64, 44.6}, 3.2, 3.2));
        p.drawPath(moon);
    } else {
        p.setBrush(C(200, 200, 210));
        p.drawRect(QRectF(52, 53, 6, 6));  // a silver buckle
        p.setBrush(o.HatBand);
        p.drawRect(QRectF(54, 55, 2, 2));
    }
    p.restore();
    // The brim.
    p.setPen(QPen(o.Outline, 1.4));
    p.setBrush(o.HatDark);
    // Drawn after restore, so the brim reaches past the cone: half-width 27 or 29 about x 56, that
    // is x 29 to 83 for the player and 27 to 85 for the opponent.
    p.drawPath(Ellipse({56, Body::HatBrimY}, who == Side::Player ? 27 : 29, 4.0));
}

void PaintArm(QPainter& p, const Outfit& o, Pose pose)
{
    p.setPen(QPen(o.Outline, 1.4));
    if (pose == Pose::Standing) {
        // The forearm rests in front, the hand at the waist.
        p.setBrush(o.Robe);
        p.drawPath(SmoothClosed({{64, 102}, {78, 102}, {84, 120}, {90, 138}, {92, 148}, {76, 150}, {72, 134},
                                 {66, 118}}));
        p.setBrush(o.RobeLight);
        p.drawPath(SmoothClosed({{76, 142}, {90, 140}, {93, 150}, {76, 152}}));
        p.setBrush(o.Skin);
        p.drawEllipse(QPointF(86, 153), 5, 4);
    } else {
        // The arm thrown forward, the wand aimed at the other mage.
        p.setBrush(o.Robe);
        p.drawPath(SmoothClosed({{64, 102}, {76, 101}, {86, 104}, {90, 107}, {90, 119}, {80, 120}, {70, 118}}));
        p.setBrush(o.RobeLight);
        p.drawPath(SmoothClosed({{84, 104}, {91, 105}, {92, 120}, {84, 120}}));
        p.setPen(QPen(o.Outline, 3.2, Qt::SolidLine, Qt::RoundCap));
        // The wand is two strokes: a 3.2-wide outline, then a 1.6-wide brown core ending a little
        // short of the tip, so the dark outline closes its end.
        p.drawLine(Body::Hand, Body::WandTip);
        p.setPen(QPen(C(150, 96, 44), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(Body::Hand, Body::WandTip - QPointF(1, 0.25));
        p.setPen(QPen(o.Outline, 1.4));
        p.setBrush(o.Skin);
        // The hand is painted after the wand, so it covers the wand's butt.
        p.drawEllipse(Body::Hand, 4.5, 4.5);
        p.setPen(Qt::NoPen);
        p.setBrush(C(255, 255, 255));
        p.drawEllipse(Body::WandTip, 2.0, 2.0);
    }
}

void PaintCastingGlow(QPainter& p, Side who)
{
    // Sparks leave the wand's tip towards the other mage.
    const QColor spark = who == Side::Player ? C(255, 236, 120) : C(255, 120, 200);
    // The seed depends only on the side, so the two mages' sparks differ; the order of the dice
    // draws below fixes where each spark lands.
    Dice dice(who == Side::Player ? 9 : 12);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
        const double t = dice.Range(0.1, 1.0);
        // t sets both distance and spread: x is WandTip.x + 4 + 22t and y drifts 3t plus up to
        // ±7t, so the sparks fan out in a cone; t = 1 gives x 132, y 119 ± 7, t = 0.1 gives x
        // 112.2, y 116.3 ± 0.7.
        const QPointF at = Body::WandTip + QPointF(4 + 22 * t, 3 * t + dice.Range(-7, 7) * t);
        // i % 3 is zero for i = 0, 3 and 6, so three of the eight sparks are white.
        p.setBrush(i % 3 ? spark : C(255, 255, 255));
        p.drawPath(Star(at, dice.Range(1.6, 3.0), 0.8, dice.Range(0, 72)));
    }
}

}  // namespace

void PaintMage(QPainter& p, Side who, Pose pose, bool withHat)
{
    const Outfit& o = OutfitOf(who);
    Smooth(p);
    // The collar goes first, so every part painted after lies over it.
    if (who == Side::Opponent) {
        // The sorcerer's high collar stands up behind his head.
        p.setPen(QPen(o.Outline, 1.4));
        p.setBrush(o.RobeDark);
        p.drawPath(SmoothClosed({{34, 82}, {42, 78}, {50, 94}, {44, 108}, {34, 104}}));
    }
    // Later parts cover earlier ones: the robe hides the shoes' tops, the hat the top of the head,
    // the arm crosses robe and beard.
    PaintShoes(p, o);
    PaintRobe(p, o, who);
    PaintHead(p, o, who);
    if (withHat)
        PaintHat(p, o, who);
    PaintArm(p, o, pose);
    if (pose == Pose::Casting)
        PaintCastingGlow(p, who);
}

QTransform FigureToScreen(Side who)
{
    if (who == Side::Player)
        return QTransform::fromTranslate(kPlayerFigureLeft, kFigureTop);
    // Mirror: screen x = kOpponentFigureLeft + kFigureWidth − x, so the mage's back (x 0) lands at
    // the figure's right edge and it faces left; the wand tip at x 106 lands at
    // kOpponentFigureLeft + 44.
    return QTransform(-1, 0, 0, 1, kOpponentFigureLeft + kFigureWidth, kFigureTop);
}

QImage MageSprite(Side who, Pose pose)
{
    QImage sprite(kFigureWidth, kFigureHeight, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter p(&sprite);
    // Inside the sprite the opponent is mirrored about its centre, x → 150 − x; FigureToScreen's
    // opponent matrix is this one shifted by the figure's left and top.
    if (who == Side::Opponent)
        p.setTransform(QTransform(-1, 0, 0, 1, kFigureWidth, 0));
    PaintMage(p, who, pose);
    return sprite;
}

void PaintFigureGround(QPainter& p, int width, int height)
{
    // Rows 0 to 179 are grass and row 180 down to height − 1 the ground band; with the defaults
    // that is 61 rows of band.
    p.fillRect(0, 0, width, kFigureGroundRow, kGrass);
    p.fillRect(0, kFigureGroundRow, width, height - kFigureGroundRow, kGroundBand);
}

void PaintFigures(Studio& studio)
{
    struct Figure {
        Side Who;
        TPictureId Standing, Casting;
        TurnFramePlace Frame;
        int FigureLeft;
    };
    const Figure figures[] = {
        {Side::Player, picPlayerFigure, picPlayerCasting, kPlayerCasting, kPlayerFigureLeft},
        {Side::Opponent, picOpponentFigure, picOpponentCasting, kOpponentCasting, kOpponentFigureLeft}};
    for (const auto& f : figures) {
        // pose[0] is the standing figure, pose[1] the casting one.
        QImage pose[2];
        for (int i = 0; i < 2; ++i) {
            pose[i] = NewPicture(kFigureWidth, kFigureHeight, kGrass);
            QPainter p(&pose[i]);
            PaintFigureGround(p);
            // The mage's shadow on the ground.
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(C(140, 112, 88));
            // The sprite is already in screen orientation, so the shadow is mirrored by hand:
            // centre x 60 for the player, 150 − 60 = 90 for the opponent; at y 233 it lies on the
            // ground band.
            const double cx = f.Who == Side::Player ? 60 : kFigureWidth - 60;
            p.drawEllipse(QPointF(cx, 233), 34, 4);
            p.drawImage(0, 0, MageSprite(f.Who, i == 0 ? Pose::Standing : Pose::Casting));
        }
        // One palette for both poses, so the casting frame matches the
        // figure it is drawn over pixel for pixel outside the arm.
        // Fourteen colours leave the frames drawn over the figure room for their own.
        const auto palette = ChoosePalette({pose[0], pose[1]}, {kGrass.rgb(), kGroundBand.rgb()}, 14);
        studio.FinishIndexed(f.Standing, MapToPalette(pose[0], palette));
        // The casting frame's screen rectangle moved into this picture's coordinates by
        // subtracting the figure's left and top; its size is fixed here at 120 by 59.
        const QRect place(f.Frame.Left - f.FigureLeft, f.Frame.Top - kFigureTop, 120, 59);
        // Only that cut-out of the casting pose is stored, in the palette shared with the standing
        // figure, so outside the arm it matches the figure it is drawn over.
        studio.FinishIndexed(f.Casting, MapToPalette(pose[1].copy(place), palette));
    }
}
