#include "season/tournament_screen.h"

#include "core/drawing_kit.h"
#include "core/screen_region.h"
#include "core/sound.h"
#include "season/tournament.h"

#include <string>

namespace {

constexpr int kMatchesPerPage = 16;
constexpr int kMaxMatches = kMageCount / 2;

// Click regions in the order they are tested. "Down", "Play" and "Fast Play"
// click on the whole drawn button, to y 535.
constexpr TScreenRegion kBackClick{650, 770, 475, 532};
constexpr TScreenRegion kUpClick{50, 170, 475, 532};
constexpr TScreenRegion kDownClick{180, 300, 475, 535};
constexpr TScreenRegion kPlayClick{520, 640, 475, 535};
constexpr TScreenRegion kFastPlayClick{390, 510, 475, 535};

// Hover regions: "Play" and "Fast Play" show the arrow to y 535 as well.
constexpr TScreenRegion kBackHover{650, 770, 475, 532};
constexpr TScreenRegion kUpHover{50, 170, 475, 532};
constexpr TScreenRegion kDownHover{180, 300, 475, 532};
constexpr TScreenRegion kPlayHover{520, 640, 475, 535};
constexpr TScreenRegion kFastPlayHover{390, 510, 475, 535};

// Only the rounds of 64 and 32 matches have more than one page.
bool IsPaged(const TGameState& g) { return g.RoundCounter > 6; }
int PageCount(const TGameState& g) { return g.RoundCounter == 8 ? 4 : 2; }

int PageOfMatch(int match)
{
    if (match < 16)
        return 1;
    if (match < 32)
        return 2;
    if (match < 48)
        return 3;
    return 4;
}

bool RoundComplete(const TGameState& g) { return g.CurrentMatch == g.LastMatchIndex; }

// The next match of the round is a computer match (its first slot is not the player's).
bool NextMatchIsComputers(const TGameState& g)
{
    const int next = g.CurrentMatch + 1;
    return next >= 0 && next < kMaxMatches && g.DrawSlots[2 * next] != kPlayer;
}

// "Fast Play" never starts the player's match: it is offered while the round
// is complete or the next match is not the player's.
bool FastPlayAvailable(const TGameState& g)
{
    return !TournamentComplete(g) && (RoundComplete(g) || NextMatchIsComputers(g));
}

// The last match listed on a page: a whole page of 16 in the long rounds,
// every match of the shorter ones.
int LastListedMatch(const TGameState& g, int first)
{
    switch (g.RoundCounter) {
    case 5: return 7;
    case 4: return 3;
    case 3: return 1;
    case 2: return 0;
    default: return first + kMatchesPerPage - 1;
    }
}

std::string MageName(const TGameState& g, int mage)
{
    return mage >= 0 && mage < kMageCount ? g.Roster[mage].Name : std::string();
}

void DrawMatchList(const TGameState& g, Canvas& canvas)
{
    const int first = kMatchesPerPage * (g.TournamentPage - 1);
    const int last = LastListedMatch(g, first);
    for (int k = first; k <= last; ++k) {
        if (k < 0 || k >= kMaxMatches)
            continue;
        const int y = 80 + 22 * (k - first);
        canvas.TextOut(20, y, MageName(g, g.DrawSlots[2 * k]) + " vs. " + MageName(g, g.DrawSlots[2 * k + 1]));
        if (k <= g.CurrentMatch)
            canvas.TextOut(400, y,
                           std::to_string(g.MatchScores[2 * k]) + " - " + std::to_string(g.MatchScores[2 * k + 1]));
    }
}

void PlayClicked(TGameState& g, Host& host)
{
    const MatchStart started = StartNextMatch(g, host);
    if (started == MatchStart::RoundAdvanced)
        return;
    g.TournamentPage = PageOfMatch(g.CurrentMatch);
    if (started == MatchStart::PlayerMatchStarted)
        g.CurrentScreen = scDuel;
}

// Plays the computer matches up to the player's next match, or only moves on
// to the next round when this one is complete.
void FastPlayClicked(TGameState& g, Host& host)
{
    if (RoundComplete(g)) {
        AdvanceRound(g);
        return;
    }
    while (g.CurrentMatch < g.LastMatchIndex && NextMatchIsComputers(g)) {
        StartNextMatch(g, host);
        g.TournamentPage = PageOfMatch(g.CurrentMatch);
    }
}

}  // namespace

void PaintTournamentScreen(const TGameState& g, Canvas& canvas)
{
    FillBox(canvas, 0, 0, 800, 600, kPageColour);
    SetGameFont(canvas, 1);
    DrawLargeButton(canvas, 650, 475, 682, "Back");
    if (!TournamentComplete(g)) {
        DrawLargeButton(canvas, 520, 475, 557, "Play");
        if (FastPlayAvailable(g))
            DrawLargeButton(canvas, 390, 475, 405, "Fast Play");
    }
    if (IsPaged(g)) {
        DrawLargeButton(canvas, 50, 475, 92, "Up");
        DrawLargeButton(canvas, 180, 475, 212, "Down");
    }

    SetBrushRGB(canvas, kPageColour);
    canvas.TextOut(20, 20, RoundTitle(g));

    SetGameFont(canvas, 2);
    if (IsPaged(g))
        canvas.TextOut(20, 55,
                       "Page " + std::to_string(g.TournamentPage) + " of " + std::to_string(PageCount(g)));
    DrawMatchList(g, canvas);
}

void ClickTournamentScreen(TGameState& g, Host& host, int x, int y)
{
    if (kBackClick.Contains(x, y)) {
        PlaySoundEffect(g, host, sndClick);
        g.CurrentScreen = scTown;
        host.Repaint();
    } else if (kUpClick.Contains(x, y) && IsPaged(g)) {
        PlaySoundEffect(g, host, sndClick);
        g.TournamentPage = g.TournamentPage + 1 > PageCount(g) ? 1 : g.TournamentPage + 1;
        host.Repaint();
    } else if (kDownClick.Contains(x, y) && IsPaged(g)) {
        PlaySoundEffect(g, host, sndClick);
        g.TournamentPage = g.TournamentPage - 1 < 1 ? PageCount(g) : g.TournamentPage - 1;
        host.Repaint();
    } else if (kPlayClick.Contains(x, y) && !TournamentComplete(g)) {
        PlaySoundEffect(g, host, sndClick);
        PlayClicked(g, host);
        host.Repaint();
    } else if (kFastPlayClick.Contains(x, y) && FastPlayAvailable(g)) {
        PlaySoundEffect(g, host, sndClick);
        FastPlayClicked(g, host);
        host.Repaint();
    }
}

int TournamentScreenCursor(const TGameState& g, int x, int y)
{
    if (kBackHover.Contains(x, y))
        return crArrowUp;
    if (kPlayHover.Contains(x, y) && !TournamentComplete(g))
        return crArrowUp;
    if (kFastPlayHover.Contains(x, y) && FastPlayAvailable(g))
        return crArrowUp;
    if (kUpHover.Contains(x, y) && IsPaged(g))
        return crArrowUp;
    if (kDownHover.Contains(x, y) && IsPaged(g))
        return crArrowDown;
    return crDefault;
}
