#pragma once
// One cast of an exchange inside its doping bracket: a pending doping of the
// cast's kind raises all the caster's talents for the cast and is used up by
// it. The turns differ in where the caster's choice of spell falls within the
// bracket, which decides whether the choice sees the raised talents and in
// which order the generator is read, so the order is an argument.

#include "core/game_state.h"
#include "core/host.h"
#include "duel/exchange.h"

enum class TCastOrder {
    ChooseThenDope,  // choose, dope, draw, undope: the choice sees the plain talents
    DopeThenChoose,  // dope, choose, draw, undope
    DrawThenChoose,  // dope, draw, choose, undope: the number is taken before the choice
};

struct TCast {
    int Spell = 0;  // an attack spell 0..29 or a defence spell 0..17
    bool Works = false;
    bool Doped = false;  // a pending doping raised the talents for this cast
};

// A computer mage's cast: it chooses a spell of the kind against opponent at
// the place the order gives the choice.
TCast ComputerCast(TGameState& g, int mage, int opponent, SpellKind kind, TCastOrder order);
// The player's cast of the spell it clicked: chosen before anything else.
TCast PlayerCast(TGameState& g, int mage, SpellKind kind, int spell);
// Resolves the exchange of the two casts, reporting also whether each was
// doped.
TExchangeReport ResolveExchange(TGameState& g, Host& host, const TCast& attack, const TCast& defence);
