#pragma once
#include "core/game_state.h"

// Attack spell a = 6 x group + row (Fire, Water, Ground, Air, Other); defence
// spell d = 6 x group + row (Elemental, Level-based, Other); catalogue index
// i = a, or 30 + d.
enum TAttackGroup : int { agFire = 0, agWater = 1, agGround = 2, agAir = 3, agOther = 4 };
enum TDefenceGroup : int { dgElemental = 0, dgLevelBased = 1, dgOther = 2 };

struct TSpellRow {
    const char* Name;
    int Cost;
};

extern const TSpellRow kSpellCatalogue[kSpellCount];

void InitSpellCatalogue(TGameState& g);

constexpr int SpellGroup(int index) { return index / 6; }
constexpr int SpellRow(int index) { return index % 6; }
// The talent an attack spell (0..29) or a defence spell (0..17) draws on.
constexpr int AttackTalent(int attackSpell) { return attackSpell / 6; }
constexpr int DefenceTalent(int defenceSpell) { return 5 + defenceSpell / 6; }
