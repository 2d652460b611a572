#pragma once
#include "core/game_state.h"
#include "core/translatable.h"

#include <string_view>

// Attack spell a = 6 x group + row (Fire, Water, Ground, Air, Other); defence
// spell d = 6 x group + row (Elemental, Level-based, Other); catalogue index
// i = a, or 30 + d.
enum TAttackGroup : int { agFire = 0, agWater = 1, agGround = 2, agAir = 3, agOther = 4 };
enum TDefenceGroup : int { dgElemental = 0, dgLevelBased = 1, dgOther = 2 };

// The short names of life and magic points, as the duel's bars and the
// shop's potions show them.
constexpr Translatable kLifePoints = TR_TEXT("Duel", "LP");
constexpr Translatable kMagicPoints = TR_TEXT("Duel", "MP");

// One spell of the catalogue: its name as shown and its cost in MP.
struct TSpell {
    Translatable Name;
    int Cost;
};

// The spell of catalogue index i (0..47).
const TSpell& Spell(int i);
// Attack spell a (0..29) and defence spell d (0..17).
const TSpell& AttackSpell(int a);
const TSpell& DefenceSpell(int d);

constexpr int SpellGroup(int index) { return index / 6; }
constexpr int SpellRow(int index) { return index % 6; }
// The talent an attack spell (0..29) or a defence spell (0..17) draws on.
constexpr int AttackTalent(int attackSpell) { return attackSpell / 6; }
constexpr int DefenceTalent(int defenceSpell) { return 5 + defenceSpell / 6; }
// The name of talent t (0..7), which is also its group's: "Fire" ..
// "Other attack", "Elemental defence" .. "Other defence".
Translatable TalentName(int talent);
