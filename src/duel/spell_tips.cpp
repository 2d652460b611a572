#include "duel/spell_tips.h"

#include "duel/exchange.h"
#include "world/spell_catalogue.h"

#include <string_view>
#include <vector>

namespace {

constexpr int kGroupRows = 6;

std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text.empty() ? "nothing" : text;
}

// The attacks a defence stops: a whole group named as one, else a line for
// each group it stops a part of.
std::string BlockedAttacks(int defence)
{
    std::vector<std::string> wholeGroups, partLines;
    for (int group = 0; group < kAttackSpellCount / kGroupRows; ++group) {
        std::vector<std::string> names;
        for (int row = 0; row < kGroupRows; ++row)
            if (DefenceBlocks(defence, kGroupRows * group + row))
                names.emplace_back(AttackSpell(kGroupRows * group + row).Name);
        const std::string groupName(TalentName(AttackTalent(kGroupRows * group)));
        if (names.size() == kGroupRows)
            wholeGroups.push_back("every " + groupName + (group == agOther ? "" : " attack"));
        else if (!names.empty())
            partLines.push_back("\n  " + groupName + ": " + Joined(names));
    }
    std::string text = wholeGroups.empty() ? "" : Joined(wholeGroups);
    for (const std::string& line : partLines)
        text += line;
    return text.empty() ? "nothing" : text;
}

std::string BlockingDefences(int attack)
{
    std::vector<std::string> names;
    for (int d = 0; d < kDefenceSpellCount; ++d)
        if (DefenceBlocks(d, attack))
            names.emplace_back(DefenceSpell(d).Name);
    return Joined(names);
}

std::string ChanceLine(const TGameState& g, SpellKind kind, int talent)
{
    const int plain = g.Player().Talent[talent];
    std::string line = "Works for you: " + std::to_string(CastChancePercent(plain)) + " % (" +
                       std::string(TalentName(talent)) + " talent " + std::to_string(plain) + ")";
    // A pending doping of the cast's kind raises every talent for it.
    const bool doped = kind == SpellKind::Attack ? g.AttackDopingPending : g.DefenceDopingPending;
    if (doped)
        line += ", with the pending doping " + std::to_string(CastChancePercent(plain + 1)) + " %";
    return line;
}

}  // namespace

std::string SpellTip(const TGameState& g, int spell)
{
    if (spell < 0 || spell >= kSpellCount)
        return {};
    const TSpell& info = Spell(spell);
    const bool attack = spell < kFirstDefenceSpell;
    const SpellKind kind = attack ? SpellKind::Attack : SpellKind::Defence;
    const int index = attack ? spell : spell - kFirstDefenceSpell;
    const int talent = attack ? AttackTalent(index) : DefenceTalent(index);

    std::string tip = std::string(info.Name) + " (" + std::string(TalentName(talent)) + " group, " +
                      std::to_string(info.Cost) + " MP)\n";
    const char* effect = OtherSpellEffect(kind, index);
    if (attack) {
        // The player's mage always attacks from the first mage's side.
        const int damage = AttackDamage(index, true);
        if (damage > 0)
            tip += "Damage: " + std::to_string(damage) + " LP, and 1 point, when it hits\n";
        if (effect)
            tip += std::string(effect) + "\n";
        tip += "Blocked by: " + BlockingDefences(index) + "\n";
    } else {
        const std::string blocked = BlockedAttacks(index);
        // An Other defence that stops nothing says what it does instead.
        if (blocked != "nothing" || !effect)
            tip += "Blocks:" + (blocked.front() == '\n' ? blocked : " " + blocked) + "\n";
        if (effect)
            tip += std::string(effect) + "\n";
    }
    return tip + ChanceLine(g, kind, talent);
}

std::string SpellCastLine(const TGameState& g, int spell)
{
    if (spell < 0 || spell >= kSpellCount)
        return {};
    const TSpell& info = Spell(spell);
    const bool attack = spell < kFirstDefenceSpell;
    const int index = attack ? spell : spell - kFirstDefenceSpell;
    const int talent = attack ? AttackTalent(index) : DefenceTalent(index);
    return std::string(info.Name) + " (" + std::to_string(info.Cost) + " MP). " +
           ChanceLine(g, attack ? SpellKind::Attack : SpellKind::Defence, talent);
}
