#pragma once
// The rules of one exchange: cast draws, doping, costs, blocking, damage, the
// Other spells, points and the checks that end a match.

#include "core/game_state.h"
#include "core/host.h"
#include "duel/exchange_report.h"

enum class SpellKind { Attack, Defence };

bool CastSucceeds(TGameState& g, int mage, SpellKind kind, int spell);
// Whether a cast with the draw r (1..100) works for talent t.
constexpr bool CastWorks(int r, int talent) { return r < 100 - 50 / talent; }
void ApplyDoping(TGameState& g, int mage);
void RemoveDoping(TGameState& g, int mage, int selector);  // 0: attack doping, 1: defence doping

bool DefenceBlocks(int defenceSpell, int attackSpell);
int AttackDamage(int attackSpell, bool castByFirstMage);  // elemental spells 0..23

// Resolves one exchange of the match in the duel state, with the attacker
// taken from FirstAttacksNext, and reports what it did.
TExchangeReport ResolveExchange(TGameState& g, Host& host, int attackSpell, bool attackWorks, int defenceSpell,
                                bool defenceWorks);
