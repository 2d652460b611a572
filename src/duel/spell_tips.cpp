/*
 * Builds a spell's tooltip text from its catalogue index. The first line gives the name, the
 * talent group and the MP cost. An attack then lists its damage, any effect, and the defences that
 * block it. A defence lists the attacks it blocks, grouped by attack group, and any effect. Both
 * helpers for blocking walk DefenceBlocks over the catalogue, and Joined turns their names into
 * comma lists. The player's cast chance always comes last.
 */
#include "duel/spell_tips.h"

#include "duel/exchange.h"
#include "world/spell_catalogue.h"

#include <string_view>
#include <vector>

namespace {

// Six attack spells to a group, so group g covers indices 6g to 6g+5; group 2, for example, covers
// 12 to 17.
constexpr int kGroupRows = 6;
constexpr Translatable kNothing = TR_TEXT("SpellTips", "nothing");

// Joins the parts with ", ", so {"a", "b"} gives "a, b"; an empty list gives the translated
// "nothing".
std::string Joined(const std::vector<std::string>& parts, const TextSource& texts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text.empty() ? texts.Text(kNothing) : text;
}

// The attacks a defence stops: a whole group named as one, else a line for
// each group it stops a part of. Empty when it stops nothing.
std::string BlockedAttacks(int defence, const TextSource& texts)
{
    std::vector<std::string> wholeGroups, partLines;
    // The group count is the attack count divided by six, with any remainder dropped.
    for (int group = 0; group < kAttackSpellCount / kGroupRows; ++group) {
        std::vector<std::string> names;
        for (int row = 0; row < kGroupRows; ++row)
            if (DefenceBlocks(defence, kGroupRows * group + row))
                names.push_back(texts.Text(AttackSpell(kGroupRows * group + row).Name));
        // A group is named after the talent of its first spell, at index 6 * group.
        const std::string groupName = texts.Text(TalentName(AttackTalent(kGroupRows * group)));
        // All six blocked names the group as a whole; the Other group leaves out the word
        // "attack".
        if (names.size() == kGroupRows)
            wholeGroups.push_back(texts.Text(group == agOther ? TR_TEXT("SpellTips", "every %1")
                                                              : TR_TEXT("SpellTips", "every %1 attack"),
                                             {groupName}));
        else if (!names.empty())
            partLines.push_back("\n  " + texts.Text(TR_TEXT("SpellTips", "%1: %2"), {groupName, Joined(names, texts)}));
    }
    // Whole groups come first as one comma list, then each partial line. When there are only
    // partial lines, the text starts with "\n", which SpellTip checks for.
    std::string text = wholeGroups.empty() ? "" : Joined(wholeGroups, texts);
    for (const std::string& line : partLines)
        text += line;
    return text;
}

std::string BlockingDefences(int attack, const TextSource& texts)
{
    std::vector<std::string> names;
    for (int d = 0; d < kDefenceSpellCount; ++d)
        if (DefenceBlocks(d, attack))
            names.push_back(texts.Text(DefenceSpell(d).Name));
    return Joined(names, texts);
}

// With doping pending, the line also gives the chance at talent plus one.
std::string ChanceLine(const TGameState& g, SpellKind kind, int talent, const TextSource& texts)
{
    const int plain = g.Player().Talent[talent];
    const std::string chance = std::to_string(CastChancePercent(plain));
    const std::string talentName = texts.Text(TalentName(talent));
    // A pending doping of the cast's kind raises every talent for it.
    const bool doped = kind == SpellKind::Attack ? g.AttackDopingPending : g.DefenceDopingPending;
    if (doped)
        return texts.Text(TR_TEXT("SpellTips", "Works for you: %1 % (%2 talent %3), with the pending doping %4 %"),
                          {chance, talentName, std::to_string(plain), std::to_string(CastChancePercent(plain + 1))});
    return texts.Text(TR_TEXT("SpellTips", "Works for you: %1 % (%2 talent %3)"),
                      {chance, talentName, std::to_string(plain)});
}

}  // namespace

std::string SpellTip(const TGameState& g, int spell, const TextSource& texts)
{
    // An index outside the catalogue gets an empty tip.
    if (spell < 0 || spell >= kSpellCount)
        return {};
    const TSpell& info = Spell(spell);
    const bool attack = spell < kFirstDefenceSpell;
    const SpellKind kind = attack ? SpellKind::Attack : SpellKind::Defence;
    // Defences are counted from kFirstDefenceSpell, so their index is relative to it.
    const int index = attack ? spell : spell - kFirstDefenceSpell;
    const int talent = attack ? AttackTalent(index) : DefenceTalent(index);

    std::string tip = texts.Text(TR_TEXT("SpellTips", "%1 (%2 group, %3 MP)"),
                                 {texts.Text(info.Name), texts.Text(TalentName(talent)), std::to_string(info.Cost)}) +
                      "\n";
    const Translatable effect = OtherSpellEffect(kind, index);
    if (attack) {
        // The player's mage always attacks from the first mage's side.
        const int damage = AttackDamage(index, true);
        if (damage > 0)
            tip += texts.Text(TR_TEXT("SpellTips", "Damage: %1 LP, and 1 point, when it hits"), {std::to_string(damage)}) +
                   "\n";
        if (effect)
            tip += texts.Text(effect) + "\n";
        tip += texts.Text(TR_TEXT("SpellTips", "Blocked by: %1"), {BlockingDefences(index, texts)}) + "\n";
    } else {
        const std::string blocked = BlockedAttacks(index, texts);
        // An Other defence that stops nothing says what it does instead.
        if (!blocked.empty() || !effect) {
            // A defence that blocks nothing and has no effect reads "Blocks: nothing".
            const std::string what = blocked.empty() ? texts.Text(kNothing) : blocked;
            // Lines of groups start on a line of their own.
            tip += (what.front() == '\n' ? texts.Text(TR_TEXT("SpellTips", "Blocks:%1"), {what})
                                         : texts.Text(TR_TEXT("SpellTips", "Blocks: %1"), {what})) +
                   "\n";
        }
        if (effect)
            tip += texts.Text(effect) + "\n";
    }
    // The chance line ends the tip without a trailing newline.
    return tip + ChanceLine(g, kind, talent, texts);
}
