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
// The chance in percent that a cast works for talent t (at least 1): the
// draws 1..100 below 100 - 50 / t, each as likely as the next.
constexpr int CastChancePercent(int talent) { return 99 - 50 / (talent < 1 ? 1 : talent); }
void ApplyDoping(TGameState& g, int mage);
void RemoveDoping(TGameState& g, int mage, int selector);  // 0: attack doping, 1: defence doping

bool DefenceBlocks(int defenceSpell, int attackSpell);
// What a spell of the Other groups does, in words ("Heals the attacker 0 to
// 19 LP, up to its maximum."); nothing for a spell without an effect of its own.
Translatable OtherSpellEffect(SpellKind kind, int spell);
int AttackDamage(int attackSpell, bool castByFirstMage);  // elemental spells 0..23

// Resolves one exchange of the match in the duel state, with the attacker
// taken from FirstAttacksNext, and reports what it did.
TExchangeReport ResolveExchange(TGameState& g, Host& host, int attackSpell, bool attackWorks, int defenceSpell,
                                bool defenceWorks);
