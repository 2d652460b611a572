#pragma once
// What an exchange did and how a match was decided, as plain data. The rules
// fill these reports as they act and return them; whoever tells the player
// about a duel reads them and words them. They are not part of the game
// state and are never saved.

#include <optional>

// The attacks of each mage after which the points decide (a tie plays on).
constexpr int kRegularAttacks = 5;

// How a match was decided.
enum class TMatchEnd {
    OnPoints,  // after the regular attacks, or the first later attack that broke a tie
    KnockOut,  // the defender was left at 1 LP
    GaveUp,    // a computer mage without MP, or too weak to go on
    Retreat,   // the player left the duel
};

// The experience one cast earned, and the levels it brought. A mage whose
// experience lags behind its level catches up on several levels at once;
// the gains are then the sums over them.
struct TExperienceReport {
    int Points = 0;
    int ExperienceAfter = 0;
    int LevelBefore = 0;
    int LevelAfter = 0;  // LevelBefore when no level was reached
    int Talent = 0;      // the talent a level-up raises: the group of the spell cast
    int TalentAfter = 0;
    int MaxLPGained = 0;
    int MaxLPAfter = 0;
    int MaxMPGained = 0;
    int MaxMPAfter = 0;

    bool LevelReached() const { return LevelAfter > LevelBefore; }
    bool operator==(const TExperienceReport&) const = default;
};

// The decision of a match. A knock-out, a give-up and a retreat give the
// winner one point more than the loser unless it leads already, so every
// decision has a score.
struct TMatchReport {
    TMatchEnd How = TMatchEnd::OnPoints;
    int Winner = 0;  // roster places
    int Loser = 0;
    int FirstPoints = 0;  // the final score
    int SecondPoints = 0;
    int MoneyTaken = 0;  // a knock-out: all the loser's money goes to the winner
    // Both mages' tournament points after the decision (the loser's set by
    // the round it lost in, the winner's only when it won the final).
    int WinnerTournamentPoints = 0;
    int LoserTournamentPoints = 0;

    bool operator==(const TMatchReport&) const = default;
};

// One mage's side of an exchange.
struct TCastReport {
    int Mage = 0;   // roster place
    int Spell = 0;  // an attack spell 0..29 or a defence spell 0..17
    int Cost = 0;   // the spell's MP cost, paid whether or not it works (down to 0 MP)
    bool Works = false;
    bool Doped = false;  // a pending doping raised the talents for the cast draw
    TExperienceReport Experience;
    int LPAfter = 0;  // at the end of the exchange
    int MPAfter = 0;

    bool operator==(const TCastReport&) const = default;
};

// What the spells of the Other groups did; all zero or false when none acted.
struct TOtherEffects {
    int AttackerLPHealed = 0;       // "Healing", "Full Healing": LP gained, up to the maximum
    int AttackerMPGained = 0;       // "Lotto Charger": MP gained, up to the maximum
    int MoneyStolen = 0;            // "Pocket Theft": from the defender to the attacker
    bool DefenceDopingSet = false;  // "Defence Doping": the next defender's draw is raised
    int DamagePrevented = 0;        // "Life Protection": the damage it took away
    int DefenderLPHealed = 0;       // "Risky Healing": LP gained, up to the maximum
    bool AttackDopingSet = false;   // "Attack Doping": the next attacker's draw is raised
    bool Shortcut = false;          // "Shortcut": both mages' attack counts advanced by one

    bool operator==(const TOtherEffects&) const = default;
};

struct TExchangeReport {
    int FirstMage = 0;  // the match's two mages; the first attacks first
    int SecondMage = 0;
    bool FirstAttacked = false;  // the first mage attacked in this exchange
    // The attacker's attack of the match that this was, counting from 1; a
    // "Shortcut" of an earlier exchange has skipped one.
    int AttackNumber = 0;
    TCastReport Attack;
    TCastReport Defence;
    bool Blocked = false;  // the attack worked, and the working defence stopped it
    bool Scored = false;   // an elemental attack hit: one point to the attacker
    // The LP the rules take from the defender: the spell's damage, or 0 when
    // nothing hit or "Life Protection" took it away. The defender keeps at
    // least 1 LP, so it may lose less.
    int Damage = 0;
    TOtherEffects Other;
    // The match after the exchange (after a forfeit's extra point, if any).
    int FirstPoints = 0;
    int SecondPoints = 0;
    int FirstAttacks = 0;
    int SecondAttacks = 0;
    std::optional<TMatchReport> Decision;  // when the exchange decided the match

    // The first exchange of a match: the first mage's first attack.
    bool OpensMatch() const { return FirstAttacked && AttackNumber == 1; }
    bool operator==(const TExchangeReport&) const = default;
};
