#include "world/spell_catalogue.h"

#include <algorithm>
#include <array>

namespace {

// The 48 spells in catalogue order: six rows to a group, the attack groups
// Fire, Water, Ground, Air, Other, then the defence groups Elemental,
// Level-based, Other.
constexpr std::array<TSpell, kSpellCount> kSpellCatalogue = {{
    // Fire
    {"Candlelight", 1}, {"Flying Flame", 4}, {"Burning Ground", 8},
    {"Fire Storm", 20}, {"Living Torch", 38}, {"Volcano", 70},
    // Water
    {"Drizzle", 1}, {"Small Drops", 2}, {"Bucket Accident", 6},
    {"Little Wave", 15}, {"Shark Attack", 37}, {"The Flood", 55},
    // Ground
    {"Sandy Storm", 1}, {"Pebble Rain", 3}, {"Flying Brick", 10},
    {"Rollin' Rocks", 25}, {"Earthshaker", 50}, {"1000 tons", 68},
    // Air
    {"Garlic Breath", 1}, {"Furious Fan", 3}, {"Little Lightning", 8},
    {"Big Lightning", 22}, {"Hurricane", 35}, {"Tornado", 50},
    // Other attacks
    {"Healing", 5}, {"Lotto Charger", 10}, {"Pocket Theft", 20},
    {"Defence Doping", 30}, {"Total Boredom", 5}, {"Full Healing", 80},
    // Elemental defences
    {"Fireproof", 1}, {"Hydrophobia", 1}, {"Ultra Gravity", 1},
    {"Dead Calm", 1}, {"Grisu's Combi", 5}, {"Master Ith's", 5},
    // Level-based defences
    {"Lowlevel-Blocker", 6}, {"Midlevel-Blocker", 8}, {"Toplevel-Blocker", 9},
    {"Confuse Defence", 5}, {"Great Prevent", 15}, {"Greater Prevent", 17},
    // Other defences
    {"Fair Play", 1}, {"Life Protection", 8}, {"Risky Healing", 5},
    {"Attack Doping", 30}, {"Shortcut", 60}, {"Extravanganza", 10},
}};

// A row left out would be a spell with no name that costs nothing.
static_assert(std::ranges::all_of(kSpellCatalogue, [](const TSpell& s) { return !s.Name.empty() && s.Cost > 0; }));

constexpr std::array<std::string_view, kTalentCount> kTalentNames = {
    "Fire", "Water", "Ground", "Air", "Other attack", "Elemental defence", "Level-based defence", "Other defence",
};

}  // namespace

const TSpell& Spell(int i) { return kSpellCatalogue[i]; }
const TSpell& AttackSpell(int a) { return kSpellCatalogue[a]; }
const TSpell& DefenceSpell(int d) { return kSpellCatalogue[kFirstDefenceSpell + d]; }

std::string_view TalentName(int talent)
{
    return talent >= 0 && talent < kTalentCount ? kTalentNames[talent] : std::string_view();
}
