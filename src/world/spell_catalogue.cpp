/*
 * Looks up spells and talent names by index. One 48-entry table serves all three spell lookups:
 * Spell and AttackSpell index it directly, while DefenceSpell adds kFirstDefenceSpell, so attack a
 * is entry a and defence d is entry 30 + d. The talent names follow the same group order as the
 * table, so the results of AttackTalent and DefenceTalent name their spell's group.
 */
#include "world/spell_catalogue.h"

#include <algorithm>
#include <array>

namespace {

// The 48 spells in catalogue order: six rows to a group, the attack groups
// Fire, Water, Ground, Air, Other, then the defence groups Elemental,
// Level-based, Other.
constexpr std::array<TSpell, kSpellCount> kSpellCatalogue = {{
    // Fire
    {TR_TEXT("Spells", "Candlelight"), 1}, {TR_TEXT("Spells", "Flying Flame"), 4}, {TR_TEXT("Spells", "Burning Ground"), 8},
    {TR_TEXT("Spells", "Fire Storm"), 20}, {TR_TEXT("Spells", "Living Torch"), 38}, {TR_TEXT("Spells", "Volcano"), 70},
    // Water
    {TR_TEXT("Spells", "Drizzle"), 1}, {TR_TEXT("Spells", "Small Drops"), 2}, {TR_TEXT("Spells", "Bucket Accident"), 6},
    {TR_TEXT("Spells", "Little Wave"), 15}, {TR_TEXT("Spells", "Shark Attack"), 37}, {TR_TEXT("Spells", "The Flood"), 55},
    // Ground
    {TR_TEXT("Spells", "Sandy Storm"), 1}, {TR_TEXT("Spells", "Pebble Rain"), 3}, {TR_TEXT("Spells", "Flying Brick"), 10},
    {TR_TEXT("Spells", "Rollin' Rocks"), 25}, {TR_TEXT("Spells", "Earthshaker"), 50}, {TR_TEXT("Spells", "1000 tons"), 68},
    // Air
    {TR_TEXT("Spells", "Garlic Breath"), 1}, {TR_TEXT("Spells", "Furious Fan"), 3}, {TR_TEXT("Spells", "Little Lightning"), 8},
    {TR_TEXT("Spells", "Big Lightning"), 22}, {TR_TEXT("Spells", "Hurricane"), 35}, {TR_TEXT("Spells", "Tornado"), 50},
    // Other attacks
    {TR_TEXT("Spells", "Healing"), 5}, {TR_TEXT("Spells", "Lotto Charger"), 10}, {TR_TEXT("Spells", "Pocket Theft"), 20},
    {TR_TEXT("Spells", "Defence Doping"), 30}, {TR_TEXT("Spells", "Total Boredom"), 5}, {TR_TEXT("Spells", "Full Healing"), 80},
    // Elemental defences
    {TR_TEXT("Spells", "Fireproof"), 1}, {TR_TEXT("Spells", "Hydrophobia"), 1}, {TR_TEXT("Spells", "Ultra Gravity"), 1},
    {TR_TEXT("Spells", "Dead Calm"), 1}, {TR_TEXT("Spells", "Grisu's Combi"), 5}, {TR_TEXT("Spells", "Master Ith's"), 5},
    // Level-based defences
    {TR_TEXT("Spells", "Lowlevel-Blocker"), 6}, {TR_TEXT("Spells", "Midlevel-Blocker"), 8}, {TR_TEXT("Spells", "Toplevel-Blocker"), 9},
    {TR_TEXT("Spells", "Confuse Defence"), 5}, {TR_TEXT("Spells", "Great Prevent"), 15}, {TR_TEXT("Spells", "Greater Prevent"), 17},
    // Other defences
    {TR_TEXT("Spells", "Fair Play"), 1}, {TR_TEXT("Spells", "Life Protection"), 8}, {TR_TEXT("Spells", "Risky Healing"), 5},
    {TR_TEXT("Spells", "Attack Doping"), 30}, {TR_TEXT("Spells", "Shortcut"), 60}, {TR_TEXT("Spells", "Extravanganza"), 10},
}};

// A row left out would be a spell with no name that costs nothing.
static_assert(std::ranges::all_of(kSpellCatalogue, [](const TSpell& s) { return s.Name && s.Cost > 0; }));

// Talent t is attack group t for t below 5 and defence group t - 5 from 5 on, matching
// AttackTalent and DefenceTalent.
constexpr std::array<Translatable, kTalentCount> kTalentNames = {
    TR_TEXT("Spells", "Fire"),
    TR_TEXT("Spells", "Water"),
    TR_TEXT("Spells", "Ground"),
    TR_TEXT("Spells", "Air"),
    TR_TEXT("Spells", "Other attack"),
    TR_TEXT("Spells", "Elemental defence"),
    TR_TEXT("Spells", "Level-based defence"),
    TR_TEXT("Spells", "Other defence"),
};

}  // namespace

// i must lie in 0..47: std::array's operator[] does no check.
const TSpell& Spell(int i) { return kSpellCatalogue[i]; }
// An attack's index is already its catalogue index, since the attacks fill entries 0..29.
const TSpell& AttackSpell(int a) { return kSpellCatalogue[a]; }
// d = 12 gives entry 42, Fair Play, the first of the Other defences.
const TSpell& DefenceSpell(int d) { return kSpellCatalogue[kFirstDefenceSpell + d]; }

Translatable TalentName(int talent)
{
    // A talent outside 0..7 yields an empty Translatable rather than failing.
    return talent >= 0 && talent < kTalentCount ? kTalentNames[talent] : Translatable{};
}
