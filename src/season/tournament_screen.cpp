#include "season/tournament_screen.h"

#include "core/drawing_kit.h"
#include "core/screen_button.h"
#include "season/tournament.h"
#include "world/calendar.h"
#include "world/ranking.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr int kMatchesPerPage = 16;
constexpr int kMaxMatches = kMageCount / 2;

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

// The widest a match's line may be: it stops before the score at x 400.
constexpr int kMatchLineWidth = 372;

// "A vs. B", its names cut where the whole line would run into the score:
// the longer name gives way first, and neither is cut below half the room.
std::string MatchLine(Canvas& canvas, const std::string& first, const std::string& second)
{
    const std::string versus = canvas.Text(TR_TEXT("Tournament", "%1 vs. %2"));
    const std::string whole = FillArgs(versus, {first, second});
    if (canvas.TextWidth(whole) <= kMatchLineWidth)
        return whole;
    const int room = kMatchLineWidth - canvas.TextWidth(FillArgs(versus, {"", ""}));
    const int half = room / 2;
    std::string a = first, b = second;
    if (canvas.TextWidth(a) <= half) {
        b = FitToWidth(canvas, b, room - canvas.TextWidth(a));
    } else if (canvas.TextWidth(b) <= half) {
        a = FitToWidth(canvas, a, room - canvas.TextWidth(b));
    } else {
        a = FitToWidth(canvas, a, half);
        b = FitToWidth(canvas, b, room - canvas.TextWidth(a));
    }
    return FillArgs(versus, {a, b});
}

// The lines of the match list: from the page's first match, 22 pixels apart
// from y 80; a line answers a tooltip from its names to past its score.
constexpr int kFirstLineY = 80;
constexpr int kLineHeight = 22;
constexpr int kNamesX = 20;
constexpr int kScoreX = 400;
constexpr int kLineRight = 460;

// The matches listed on the current page, each with its line's top; visit(k, y).
template <class Visit>
void ForEachListedMatch(const TGameState& g, Visit visit)
{
    const int first = kMatchesPerPage * (g.TournamentPage - 1);
    const int last = LastListedMatch(g, first);
    for (int k = first; k <= last; ++k)
        if (k >= 0 && k < kMaxMatches)
            visit(k, kFirstLineY + kLineHeight * (k - first));
}

std::string Score(const TGameState& g, int k)
{
    return std::to_string(g.MatchScores[2 * k]) + " - " + std::to_string(g.MatchScores[2 * k + 1]);
}

void DrawMatchList(const TGameState& g, Canvas& canvas)
{
    ForEachListedMatch(g, [&](int k, int y) {
        canvas.TextOut(kNamesX, y,
                       MatchLine(canvas, MageName(g, g.DrawSlots[2 * k]), MageName(g, g.DrawSlots[2 * k + 1])));
        if (k <= g.CurrentMatch)
            canvas.TextOut(kScoreX, y, Score(g, k));
    });
}

std::string MatchTip(const TGameState& g, int k, const TextSource& texts)
{
    const bool players = g.DrawSlots[2 * k] == kPlayer;
    std::string tip = texts.Text(players ? TR_TEXT("Tooltips", "Match %1 of %2: your match")
                                         : TR_TEXT("Tooltips", "Match %1 of %2"),
                                 {std::to_string(k + 1), std::to_string(g.LastMatchIndex + 1)}) +
                      "\n" + MageTipLine(g, g.DrawSlots[2 * k], texts) + "\n" +
                      MageTipLine(g, g.DrawSlots[2 * k + 1], texts);
    if (k < g.CurrentMatch || (k == g.CurrentMatch && g.MatchDecided))
        tip += "\n" + texts.Text(TR_TEXT("Tooltips", "Played: %1"), {Score(g, k)});
    return tip;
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

bool NotComplete(const TGameState& g) { return !TournamentComplete(g); }

void PlayPressed(TGameState& g, Host& host)
{
    PlayClicked(g, host);
    host.Repaint();
}

void FastPlayPressed(TGameState& g, Host& host)
{
    FastPlayClicked(g, host);
    host.Repaint();
}

void TurnPageUp(TGameState& g, Host& host)
{
    g.TournamentPage = g.TournamentPage + 1 > PageCount(g) ? 1 : g.TournamentPage + 1;
    host.Repaint();
}

void TurnPageDown(TGameState& g, Host& host)
{
    g.TournamentPage = g.TournamentPage - 1 < 1 ? PageCount(g) : g.TournamentPage - 1;
    host.Repaint();
}

// In the order they are drawn. Each clicks and hovers one pixel beyond its
// face on the right. "Back" and "Up" answer on their upper 58 rows only;
// "Play" and "Fast Play" down to one row beyond the face, and "Down" clicks
// that far but shows its arrow on the upper 58 rows. "Up" turns to the
// next page, so it is Page Down's; "Down" is Page Up's.
constexpr TScreenButton kButtons[] = {
    {.FaceRect = {650, 475, 770, 535}, .Label = {682, 492, TR_TEXT("Tournament", "Back")},
     .Click = {650, 475, 771, 533}, .Hover = {650, 475, 771, 533}, .Press = ReturnToTown,
     .Key = {TKeyCode::Escape},
     .Tip = TR_TEXT("Tooltips", "Back to the town.")},
    {.FaceRect = {520, 475, 640, 535}, .Label = {557, 492, TR_TEXT("Tournament", "Play")},
     .Click = {520, 475, 641, 536}, .Hover = {520, 475, 641, 536}, .Shown = NotComplete, .Press = PlayPressed,
     .Key = {TKeyCode::Enter}, .OtherKey = {TKeyCode::Space},
     .Tip = TR_TEXT("Tooltips", "Play the round's next match (yours on the duel screen), or start the next round.")},
    {.FaceRect = {390, 475, 510, 535}, .Label = {405, 492, TR_TEXT("Tournament", "Fast Play")},
     .Click = {390, 475, 511, 536}, .Hover = {390, 475, 511, 536}, .Shown = FastPlayAvailable,
     .Press = FastPlayPressed, .Key = {TKeyCode::F},
     .Tip = TR_TEXT("Tooltips", "Play the computer mages' matches up to your next one, or start the next round.")},
    {.FaceRect = {50, 475, 170, 535}, .Label = {92, 492, TR_TEXT("Tournament", "Up")},
     .Click = {50, 475, 171, 533}, .Hover = {50, 475, 171, 533}, .Shown = IsPaged, .Press = TurnPageUp,
     .Key = {TKeyCode::PageDown},
     .Tip = TR_TEXT("Tooltips", "The next page of the draw.")},
    {.FaceRect = {180, 475, 300, 535}, .Label = {212, 492, TR_TEXT("Tournament", "Down")},
     .Click = {180, 475, 301, 536}, .Hover = {180, 475, 301, 533}, .Cursor = crArrowDown, .Shown = IsPaged,
     .Press = TurnPageDown, .Key = {TKeyCode::PageUp},
     .Tip = TR_TEXT("Tooltips", "The previous page of the draw.")},
};
static_assert(RegionsApart(kButtons));

}  // namespace

void PaintTournamentScreen(const TGameState& g, Canvas& canvas)
{
    FillBox(canvas, kStage, kPageColour);
    SetGameFont(canvas, 1);
    PaintButtons(kButtons, g, canvas);

    SetBrushRGB(canvas, kPageColour);
    canvas.TextOut(20, 20, RoundTitle(g, canvas));

    SetGameFont(canvas, 2);
    if (IsPaged(g))
        canvas.TextOut(20, 55, canvas.Text(TR_TEXT("Tournament", "Page %1 of %2"),
                                           {std::to_string(g.TournamentPage), std::to_string(PageCount(g))}));
    DrawMatchList(g, canvas);
}

void ClickTournamentScreen(TGameState& g, Host& host, int x, int y) { ClickButtons(kButtons, g, host, x, y); }

std::span<const TScreenButton> TournamentScreenButtons() { return kButtons; }

int TournamentScreenCursor(const TGameState& g, int x, int y) { return ButtonCursor(kButtons, g, x, y); }

std::string PlayerSituation(const TGameState& g, const TextSource& texts)
{
    if (g.CurrentTournament < 0 || g.CurrentTournament >= kTournamentCount)
        return {};
    const std::string name = texts.Text(CalendarEntry(g.CurrentTournament).Name);
    if (g.Player().Entered != 1)
        return texts.Text(TR_TEXT("Status", "You do not take part in %1: \"Next Tournament\" moves on to the next one."),
                          {name});
    const int matches = std::min(g.LastMatchIndex + 1, kMaxMatches);
    for (int k = 0; k < matches; ++k) {
        if (g.DrawSlots[2 * k] != kPlayer)
            continue;
        if (k > g.CurrentMatch || (k == g.CurrentMatch && !g.MatchDecided)) {
            const std::string match = std::to_string(k + 1), of = std::to_string(matches);
            if (IsPaged(g))
                return texts.Text(TR_TEXT("Status", "Your match: %1, match %2 of %3, page %4 of %5."),
                                  {RoundTitle(g, texts), match, of, std::to_string(PageOfMatch(k)),
                                   std::to_string(PageCount(g))});
            return texts.Text(TR_TEXT("Status", "Your match: %1, match %2 of %3."), {RoundTitle(g, texts), match, of});
        }
        if (g.MatchScores[2 * k] > g.MatchScores[2 * k + 1])
            return TournamentComplete(g) ? texts.Text(TR_TEXT("Status", "You won %1!"), {name})
                                         : texts.Text(TR_TEXT("Status", "You won your match: %1 goes on."),
                                                      {RoundTitle(g, texts)});
        break;
    }
    // Beaten in this round or an earlier one, or never in the draw.
    return texts.Text(TR_TEXT("Status", "You are out of %1: \"Next Tournament\" moves on to the next one."), {name});
}

std::optional<TStageTip> TournamentScreenTip(const TGameState& g, const TextSource& texts, int x, int y)
{
    if (auto tip = ButtonTipAt(kButtons, g, texts, x, y))
        return tip;
    std::optional<TStageTip> found;
    ForEachListedMatch(g, [&](int k, int top) {
        const TRect line{kNamesX, top, kLineRight, top + kLineHeight};
        if (line.Contains(x, y) && k <= g.LastMatchIndex)
            found = TStageTip{MatchTip(g, k, texts), line};
    });
    return found;
}
