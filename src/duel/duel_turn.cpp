#include "duel/duel_turn.h"

#include "duel/doped_cast.h"
#include "duel/effect_frames.h"
#include "duel/exchange.h"

namespace {

void StartTurnFrame(Host& host, TTurnFrame frame) { StartFrameTimer(host, TurnFrame(frame)); }
void StartPlayerMark(Host& host, bool works)
{
    StartTurnFrame(host, works ? TTurnFrame::PlayerWorks : TTurnFrame::PlayerFails);
}
void StartOpponentMark(Host& host, bool works)
{
    StartTurnFrame(host, works ? TTurnFrame::OpponentWorks : TTurnFrame::OpponentFails);
}

}  // namespace

void SetUpMatch(TGameState& g, int firstMage, int secondMage)
{
    g.FirstMage = firstMage;
    g.SecondMage = secondMage;
    g.FirstPoints = 0;
    g.SecondPoints = 0;
    g.FirstAttacks = 0;
    g.SecondAttacks = 0;
    g.FirstAttacksNext = true;
    g.MatchDecided = false;
    // The doping flags stay: a doping left over from the last exchange
    // anywhere helps the next one.
}

std::optional<TExchangeReport> PlayDuelTurn(TGameState& g, Host& host, int spell)
{
    // The screen offers only spells of the current phase while the match is
    // open; anything else would be an exchange outside the rules.
    const int phaseSpells = g.FirstAttacksNext ? kAttackSpellCount : kDefenceSpellCount;
    if (g.MatchDecided || spell < 0 || spell >= phaseSpells)
        return std::nullopt;

    const int player = g.FirstMage;
    const int opponent = g.SecondMage;
    StartTurnFrame(host, TTurnFrame::OpponentCasting);
    StartTurnFrame(host, TTurnFrame::PlayerCasting);

    // The player chose before anything was drawn; the opponent's number is
    // drawn before it chooses, and a pending doping of its kind helps both
    // its choice and its cast.
    TExchangeReport report;
    if (g.FirstAttacksNext) {
        const TCast attack = PlayerCast(g, player, SpellKind::Attack, spell);
        const TCast defence = ComputerCast(g, opponent, player, SpellKind::Defence, TCastOrder::DrawThenChoose);
        StartPlayerMark(host, attack.Works);
        StartOpponentMark(host, defence.Works);
        report = ResolveExchange(g, host, attack, defence);
    } else {
        const TCast defence = PlayerCast(g, player, SpellKind::Defence, spell);
        const TCast attack = ComputerCast(g, opponent, player, SpellKind::Attack, TCastOrder::DrawThenChoose);
        StartOpponentMark(host, attack.Works);
        StartPlayerMark(host, defence.Works);
        report = ResolveExchange(g, host, attack, defence);
    }

    g.CurrentScreen = scDuel;
    // The new state shows at the repaint, after the frames have played.
    host.StartTimer(kRepaintTimer, kRepaintDelayMs);
    return report;
}
