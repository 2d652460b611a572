/*
 * Puts the duel screen together from the studio's finished pictures. DuelScreen lays the arena,
 * fills, band pieces, score board and figures, DuelScreenCasting draws the casting frames and
 * marks over that, and DrawFrameStep adds one spell step, so each later layer covers the earlier
 * ones.
 */
#include "duel_scene.h"

#include "art_kit.h"
#include "studio.h"

#include <QPainter>

QImage DuelScreen(const Studio& studio)
{
    QImage screen = NewPicture(800, 600, kWhite);
    QPainter p(&screen);
    // The arena goes first, so the sky and grass fills painted next cover any of it inside their
    // rectangles.
    p.drawImage(200, 100, studio.Picture(picArena));
    for (const QRect& r : kSkyRects)
        p.fillRect(r, kSkyBlue);
    for (const QRect& r : kGrassRects)
        p.fillRect(r, kGrass);
    p.fillRect(kGroundBandRect, kGroundBand);
    p.fillRect(kBlackLineRect, kBlack);
    // The left piece takes band columns 100 to 299; the right piece takes columns 295 to 485,
    // placed at x 609.
    p.drawImage(QRect(0, 46, 200, 44), studio.Picture(picBand), QRect(100, 0, 200, 44));
    p.drawImage(QRect(609, 46, 191, 44), studio.Picture(picBand), QRect(295, 0, 191, 44));
    p.fillRect(kScoreBoardRect, kGroundBand);
    p.drawImage(200, 10, studio.Picture(picScoreBoardLeftPost));
    p.drawImage(596, 10, studio.Picture(picScoreBoardRightPost));
    p.drawImage(204, 10, studio.Picture(picScoreBoardBar));
    p.drawImage(kPlayerFigureLeft, kFigureTop, studio.Picture(picPlayerFigure));
    p.drawImage(kOpponentFigureLeft, kFigureTop, studio.Picture(picOpponentFigure));
    return screen;
}

QImage DuelScreenCasting(const Studio& studio, bool withMarks, bool defenceWorks)
{
    QImage screen = DuelScreen(studio);
    QPainter p(&screen);
    for (const TurnFramePlace& f : {kPlayerCasting, kOpponentCasting})
        p.drawImage(f.Left, f.Top, studio.Picture(f.Bitmap));
    if (withMarks) {
        for (const TurnFramePlace& f : {kPlayerWorks, defenceWorks ? kOpponentWorks : kOpponentFails}) {
            // Only marks the studio already has are drawn.
            if (studio.Has(f.Bitmap))
                p.drawImage(f.Left, f.Top, studio.Picture(f.Bitmap));
        }
    }
    return screen;
}

void DrawFrameStep(QImage& screen, const Studio& studio, const FrameStep& step)
{
    QPainter p(&screen);
    p.drawImage(step.Left, step.Top, studio.Picture(step.Bitmap));
    // The wipe comes after the picture, so its grass covers that part of the frame.
    if (!step.Wipe.isEmpty())
        p.fillRect(step.Wipe, kGrass);
}
