#include "duel_layout.h"

#include "duel/effect_frames.h"
#include "world/spell_catalogue.h"

namespace {

constexpr int kElementalSpells = 24;

FrameStep StepOf(const TEffectFrame& f)
{
    const QRect wipe = f.Wipe ? QRect(f.WipeBox.Left, f.WipeBox.Top, f.WipeBox.Width(), f.WipeBox.Height()) : QRect();
    return {f.DelayMs, f.Bitmap, f.Left, f.Top, wipe};
}

}  // namespace

TurnFramePlace GameTurnFrame(int timerId)
{
    const TEffectFrame& f = ::TurnFrame(timerId);
    return {f.Bitmap, f.Left, f.Top};
}

const std::vector<SpellAnimation>& SpellAnimations()
{
    // The game's own frame table: the player's spells are drawn over the
    // opponent on the right, the opponent's over the player on the left.
    static const std::vector<SpellAnimation> all = [] {
        std::vector<SpellAnimation> animations;
        for (const bool byPlayer : {true, false}) {
            for (int spell = 0; spell < kElementalSpells; ++spell) {
                SpellAnimation a{spell, std::string(AttackSpell(spell).Name.source), byPlayer ? Side::Opponent : Side::Player, {}};
                for (const TEffectFrame* frame : SpellEffectFrames(spell, byPlayer))
                    a.Steps.push_back(StepOf(*frame));
                animations.push_back(std::move(a));
            }
        }
        return animations;
    }();
    return all;
}
