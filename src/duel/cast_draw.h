#pragma once
// The cast draw split in its two halves, for the turns that take a mage's
// random number before it has chosen its spell.

#include "core/game_state.h"
#include "duel/exchange.h"
#include "world/spell_catalogue.h"

#include <algorithm>

// The random number of one cast: 1..100.
inline int DrawCastNumber(Random& rng) { return rng.Draw() % 100 + 1; }

// Whether a cast with the number r works for mage m casting spell (an attack
// spell 0..29 or a defence spell 0..17), by its talent for the spell's group.
inline bool CastWorksFor(const TMageRecord& m, SpellKind kind, int spell, int r)
{
    const int talent = m.Talent[kind == SpellKind::Attack ? AttackTalent(spell) : DefenceTalent(spell)];
    // Talents are at least 1; the floor only keeps a damaged record from
    // dividing by zero.
    return CastWorks(r, std::max(talent, 1));
}
