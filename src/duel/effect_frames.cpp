#include "duel/effect_frames.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace {

constexpr TEffectFrame Frame(int id, int delayMs, TPictureId bitmap, int left, int top)
{
    return {id, delayMs, bitmap, left, top, false, {}};
}
// A frame whose picture is then partly painted over with grass: what the
// falling or vanishing picture leaves behind.
constexpr TEffectFrame FrameThenGrass(int id, int delayMs, TPictureId bitmap, int left, int top, TRect wipe)
{
    return {id, delayMs, bitmap, left, top, true, wipe};
}

constexpr int kTurnFrameCount = static_cast<int>(TTurnFrame::OpponentFails) + 1;
constexpr int kCastingMarkEnd = 400;  // a spell's own frames follow the marks

// Every frame of the duel, by timer id; delays count from the click. The
// player stands on the left, so its attacks are drawn over the opponent's
// side on the right, and the opponent's over the player's.
constexpr TEffectFrame kFrames[] = {
    // Every turn: both casting frames, then each cast's mark, in the order
    // of TTurnFrame.
    Frame(300, 300, picPlayerCasting, 70, 250),       // the player casts
    Frame(350, 300, picOpponentCasting, 610, 250),    // the opponent casts
    Frame(301, 400, picPlayerCastWorks, 173, 261),    // the player's cast works
    Frame(302, 400, picPlayerCastFails, 173, 261),    // the player's cast fails
    Frame(351, 400, picOpponentCastWorks, 607, 261),  // the opponent's cast works
    Frame(352, 400, picOpponentCastFails, 607, 261),  // the opponent's cast fails

    // The elemental spells that hit, frame by frame.
    // 0 "Candlelight", cast by the player
    Frame(303, 500, picCandlelight, 679, 160),
    // 1 "Flying Flame", cast by the player
    Frame(304, 500, picFlyingFlameByPlayer, 606, 228),
    Frame(305, 600, picFlyingFlameByPlayer, 621, 228),
    Frame(306, 700, picFlyingFlameByPlayer, 636, 228),
    Frame(307, 800, picFlyingFlameHitByPlayer, 651, 211),
    // 2 "Burning Ground", cast by the player
    Frame(308, 500, picBurningGround1ByPlayer, 628, 319),
    Frame(309, 700, picBurningGround2ByPlayer, 628, 320),
    Frame(310, 900, picBurningGround1ByPlayer, 628, 319),
    Frame(311, 1100, picBurningGround2ByPlayer, 628, 320),
    // 3 "Fire Storm", cast by the player
    Frame(317, 500, picFireStorm1ByPlayer, 658, 156),
    Frame(318, 700, picFireStorm2ByPlayer, 658, 153),
    Frame(319, 900, picFireStorm3ByPlayer, 658, 153),
    Frame(320, 1100, picBurntByPlayer, 654, 150),
    // 4 "Living Torch", cast by the player
    Frame(312, 500, picLivingTorch1ByPlayer, 654, 150),
    Frame(313, 700, picLivingTorch2ByPlayer, 655, 150),
    Frame(314, 900, picLivingTorch1ByPlayer, 654, 150),
    Frame(315, 1100, picLivingTorch2ByPlayer, 655, 150),
    Frame(316, 1300, picBurntByPlayer, 654, 150),
    // 5 "Volcano", cast by the player
    Frame(321, 500, picVolcano1ByPlayer, 634, 332),
    Frame(322, 700, picVolcano2ByPlayer, 600, 150),
    Frame(323, 900, picVolcano3ByPlayer, 623, 192),
    Frame(324, 1100, picVolcano4ByPlayer, 652, 260),
    // 6 "Drizzle", cast by the player
    Frame(325, 500, picDrizzle1ByPlayer, 680, 150),
    Frame(326, 700, picDrizzle2ByPlayer, 680, 150),
    Frame(327, 900, picDrizzle1ByPlayer, 680, 150),
    Frame(328, 1100, picDrizzle2ByPlayer, 680, 150),
    // 7 "Small Drops", cast by the player
    Frame(329, 500, picSmallDrops1ByPlayer, 636, 171),
    Frame(330, 700, picSmallDrops2ByPlayer, 637, 171),
    Frame(331, 900, picSmallDrops1ByPlayer, 636, 171),
    Frame(332, 1100, picSmallDrops2ByPlayer, 637, 171),
    // 8 "Bucket Accident", cast by the player
    Frame(333, 500, picBucketAccident1ByPlayer, 643, 154),
    Frame(334, 700, picBucketAccident2ByPlayer, 643, 154),
    Frame(335, 900, picBucketAccident3ByPlayer, 643, 155),
    // 9 "Little Wave", cast by the player
    Frame(336, 500, picLittleWave1ByPlayer, 600, 321),
    Frame(337, 700, picLittleWave2ByPlayer, 600, 299),
    Frame(338, 900, picLittleWave3ByPlayer, 600, 223),
    Frame(339, 1100, picLittleWave4ByPlayer, 600, 215),
    // 10 "Shark Attack", cast by the player
    Frame(340, 500, picSharkAttack1ByPlayer, 600, 282),
    Frame(341, 700, picSharkAttack2ByPlayer, 600, 280),
    Frame(342, 900, picSharkAttack1ByPlayer, 600, 282),
    Frame(343, 1100, picSharkAttack2ByPlayer, 600, 280),
    Frame(344, 1300, picSharkAttack3ByPlayer, 600, 280),
    // 11 "The Flood", cast by the player
    Frame(345, 500, picFlood1ByPlayer, 600, 150),
    FrameThenGrass(346, 600, picFlood2ByPlayer, 600, 330, {600, 150, 750, 330}),
    // 12 "Sandy Storm", cast by the player
    Frame(400, 500, picSandyStorm1ByPlayer, 611, 178),
    Frame(401, 700, picSandyStorm2ByPlayer, 612, 179),
    Frame(402, 900, picSandyStorm1ByPlayer, 611, 178),
    Frame(403, 1100, picSandyStorm2ByPlayer, 612, 179),
    // 13 "Pebble Rain", cast by the player
    Frame(408, 500, picPebbleRain1ByPlayer, 661, 156),
    Frame(409, 700, picPebbleRain2ByPlayer, 661, 156),
    Frame(410, 900, picPebbleRain1ByPlayer, 661, 156),
    Frame(411, 1100, picPebbleRain2ByPlayer, 661, 156),
    // 14 "Flying Brick", cast by the player
    Frame(416, 500, picFlyingBrick1ByPlayer, 600, 301),
    Frame(417, 700, picFlyingBrick1ByPlayer, 620, 301),
    Frame(418, 900, picFlyingBrick2ByPlayer, 623, 294),
    Frame(419, 1100, picFlyingBrick3ByPlayer, 629, 295),
    // 15 "Rollin' Rocks", cast by the player
    Frame(424, 500, picRollingRocks1, 610, 350),
    Frame(425, 700, picRollingRocks2ByPlayer, 600, 350),
    Frame(426, 900, picRollingRocks3ByPlayer, 600, 345),
    // 16 "Earthshaker", cast by the player
    Frame(430, 500, picEarthshaker1ByPlayer, 620, 150),
    Frame(431, 600, picEarthshaker1ByPlayer, 624, 150),
    Frame(432, 700, picEarthshaker1ByPlayer, 620, 150),
    Frame(433, 800, picEarthshaker1ByPlayer, 624, 150),
    Frame(434, 900, picEarthshaker1ByPlayer, 620, 150),
    Frame(435, 1000, picEarthshaker2ByPlayer, 615, 150),
    // 17 "1000 tons", cast by the player
    Frame(442, 500, picThousandTonsFalling, 612, 150),
    FrameThenGrass(443, 600, picThousandTonsFalling, 612, 210, {600, 150, 750, 210}),
    FrameThenGrass(444, 700, picThousandTonsFalling, 612, 270, {600, 210, 750, 270}),
    FrameThenGrass(445, 800, picThousandTonsLanded, 612, 328, {600, 270, 750, 328}),
    // 18 "Garlic Breath", cast by the player
    Frame(450, 500, picGarlicBreathByPlayer, 650, 201),
    // 19 "Furious Fan", cast by the player
    FrameThenGrass(452, 500, picFuriousFan1ByPlayer, 617, 156, {703, 150, 715, 156}),
    Frame(453, 700, picFuriousFan2ByPlayer, 617, 174),
    Frame(454, 900, picFuriousFan1ByPlayer, 617, 156),
    Frame(455, 1100, picFuriousFan2ByPlayer, 617, 174),
    // 20 "Little Lightning", cast by the player
    Frame(460, 500, picLittleLightning1, 613, 177),
    Frame(461, 700, picLittleLightning2ByPlayer, 602, 174),
    Frame(462, 900, picLittleLightning3ByPlayer, 600, 174),
    // 21 "Big Lightning", cast by the player
    Frame(466, 500, picBigLightning1ByPlayer, 612, 151),
    Frame(467, 700, picBigLightning2ByPlayer, 609, 151),
    Frame(468, 900, picBigLightning3ByPlayer, 607, 150),
    // 22 "Hurricane", cast by the player
    Frame(472, 500, picHurricane1ByPlayer, 669, 150),
    Frame(473, 700, picHurricane2ByPlayer, 669, 151),
    Frame(474, 900, picHurricane3ByPlayer, 678, 192),
    // 23 "Tornado", cast by the player
    Frame(478, 500, picTornado1ByPlayer, 635, 212),
    Frame(479, 700, picTornado2ByPlayer, 623, 175),
    Frame(480, 900, picTornado3ByPlayer, 623, 150),
    // 0 "Candlelight", cast by the opponent
    Frame(353, 500, picCandlelight, 118, 160),
    // 1 "Flying Flame", cast by the opponent
    Frame(354, 500, picFlyingFlameByOpponent, 149, 228),
    Frame(355, 600, picFlyingFlameByOpponent, 134, 228),
    Frame(356, 700, picFlyingFlameByOpponent, 119, 228),
    Frame(357, 800, picFlyingFlameHitByOpponent, 116, 211),
    // 2 "Burning Ground", cast by the opponent
    Frame(358, 500, picBurningGround1ByOpponent, 55, 319),
    Frame(359, 700, picBurningGround2ByOpponent, 55, 320),
    Frame(360, 900, picBurningGround1ByOpponent, 55, 319),
    Frame(361, 1100, picBurningGround2ByOpponent, 55, 320),
    // 3 "Fire Storm", cast by the opponent
    Frame(367, 500, picFireStorm1ByOpponent, 67, 153),
    Frame(368, 700, picFireStorm2ByOpponent, 69, 153),
    Frame(369, 900, picFireStorm3ByOpponent, 62, 153),
    Frame(370, 1100, picBurntByOpponent, 50, 150),
    // 4 "Living Torch", cast by the opponent
    Frame(362, 500, picLivingTorch1ByOpponent, 58, 150),
    Frame(363, 700, picLivingTorch2ByOpponent, 58, 150),
    Frame(364, 900, picLivingTorch1ByOpponent, 58, 150),
    Frame(365, 1100, picLivingTorch2ByOpponent, 58, 150),
    Frame(366, 1300, picBurntByOpponent, 50, 150),
    // 5 "Volcano", cast by the opponent
    Frame(371, 500, picVolcano1ByOpponent, 51, 332),
    Frame(372, 700, picVolcano2ByOpponent, 50, 150),
    Frame(373, 900, picVolcano3ByOpponent, 50, 192),
    Frame(374, 1100, picVolcano4ByOpponent, 55, 260),
    // 6 "Drizzle", cast by the opponent
    Frame(375, 500, picDrizzle1ByOpponent, 80, 150),
    Frame(376, 700, picDrizzle2ByOpponent, 77, 150),
    Frame(377, 900, picDrizzle1ByOpponent, 80, 150),
    Frame(378, 1100, picDrizzle2ByOpponent, 77, 150),
    // 7 "Small Drops", cast by the opponent
    Frame(379, 500, picSmallDrops1ByOpponent, 114, 171),
    Frame(380, 700, picSmallDrops2ByOpponent, 113, 171),
    Frame(381, 900, picSmallDrops1ByOpponent, 114, 171),
    Frame(382, 1100, picSmallDrops2ByOpponent, 113, 171),
    // 8 "Bucket Accident", cast by the opponent
    Frame(383, 500, picBucketAccident1ByOpponent, 123, 154),
    Frame(384, 700, picBucketAccident2ByOpponent, 117, 154),
    Frame(385, 900, picBucketAccident3ByOpponent, 64, 155),
    // 9 "Little Wave", cast by the opponent
    Frame(386, 500, picLittleWave1ByOpponent, 50, 321),
    Frame(387, 700, picLittleWave2ByOpponent, 50, 299),
    Frame(388, 900, picLittleWave3ByOpponent, 50, 223),
    Frame(389, 1100, picLittleWave4ByOpponent, 50, 215),
    // 10 "Shark Attack", cast by the opponent
    Frame(390, 500, picSharkAttack1ByOpponent, 50, 282),
    Frame(391, 700, picSharkAttack2ByOpponent, 50, 280),
    Frame(392, 900, picSharkAttack1ByOpponent, 50, 282),
    Frame(393, 1100, picSharkAttack2ByOpponent, 50, 280),
    Frame(394, 1300, picSharkAttack3ByOpponent, 50, 280),
    // 11 "The Flood", cast by the opponent
    Frame(395, 500, picFlood1ByOpponent, 50, 150),
    FrameThenGrass(396, 600, picFlood2ByOpponent, 50, 330, {50, 150, 200, 330}),
    // 12 "Sandy Storm", cast by the opponent
    Frame(404, 500, picSandyStorm1ByOpponent, 56, 178),
    Frame(405, 700, picSandyStorm2ByOpponent, 59, 179),
    Frame(406, 900, picSandyStorm1ByOpponent, 56, 178),
    Frame(407, 1100, picSandyStorm2ByOpponent, 59, 179),
    // 13 "Pebble Rain", cast by the opponent
    Frame(412, 500, picPebbleRain1ByOpponent, 102, 156),
    Frame(413, 700, picPebbleRain2ByOpponent, 100, 156),
    Frame(414, 900, picPebbleRain1ByOpponent, 102, 156),
    Frame(415, 1100, picPebbleRain2ByOpponent, 100, 156),
    // 14 "Flying Brick", cast by the opponent
    Frame(420, 500, picFlyingBrick1ByOpponent, 154, 301),
    Frame(421, 700, picFlyingBrick1ByOpponent, 134, 301),
    Frame(422, 900, picFlyingBrick2ByOpponent, 128, 294),
    Frame(423, 1100, picFlyingBrick3ByOpponent, 128, 295),
    // 15 "Rollin' Rocks", cast by the opponent
    Frame(427, 500, picRollingRocks1, 154, 350),
    Frame(428, 700, picRollingRocks2ByOpponent, 124, 350),
    Frame(429, 900, picRollingRocks3ByOpponent, 50, 345),
    // 16 "Earthshaker", cast by the opponent
    Frame(436, 500, picEarthshaker1ByOpponent, 50, 150),
    Frame(437, 600, picEarthshaker1ByOpponent, 46, 150),
    Frame(438, 700, picEarthshaker1ByOpponent, 50, 150),
    Frame(439, 800, picEarthshaker1ByOpponent, 46, 150),
    Frame(440, 900, picEarthshaker1ByOpponent, 50, 150),
    Frame(441, 1000, picEarthshaker2ByOpponent, 50, 150),
    // 17 "1000 tons", cast by the opponent
    Frame(446, 500, picThousandTonsFalling, 56, 150),
    FrameThenGrass(447, 600, picThousandTonsFalling, 56, 210, {50, 150, 200, 210}),
    FrameThenGrass(448, 700, picThousandTonsFalling, 56, 270, {50, 210, 200, 270}),
    FrameThenGrass(449, 800, picThousandTonsLanded, 56, 328, {50, 270, 200, 328}),
    // 18 "Garlic Breath", cast by the opponent
    Frame(451, 500, picGarlicBreathByOpponent, 107, 201),
    // 19 "Furious Fan", cast by the opponent
    FrameThenGrass(456, 500, picFuriousFan1ByOpponent, 50, 156, {85, 150, 97, 156}),
    Frame(457, 700, picFuriousFan2ByOpponent, 53, 174),
    Frame(458, 900, picFuriousFan1ByOpponent, 50, 156),
    Frame(459, 1100, picFuriousFan2ByOpponent, 53, 174),
    // 20 "Little Lightning", cast by the opponent
    Frame(463, 500, picLittleLightning1, 125, 177),
    Frame(464, 700, picLittleLightning2ByOpponent, 123, 174),
    Frame(465, 900, picLittleLightning3ByOpponent, 118, 174),
    // 21 "Big Lightning", cast by the opponent
    Frame(469, 500, picBigLightning1ByOpponent, 63, 151),
    Frame(470, 700, picBigLightning2ByOpponent, 57, 151),
    Frame(471, 900, picBigLightning3ByOpponent, 58, 150),
    // 22 "Hurricane", cast by the opponent
    Frame(475, 500, picHurricane1ByOpponent, 56, 150),
    Frame(476, 700, picHurricane2ByOpponent, 54, 151),
    Frame(477, 900, picHurricane3ByOpponent, 50, 192),
    // 23 "Tornado", cast by the opponent
    Frame(481, 500, picTornado1ByOpponent, 65, 212),
    Frame(482, 700, picTornado2ByOpponent, 50, 175),
    Frame(483, 900, picTornado3ByOpponent, 50, 150),
};

// The timer ids of each elemental spell's frames, first to last, for the
// side that casts it.
struct TIdRange {
    int First;
    int Last;
};

constexpr std::array<TIdRange, 24> kPlayerSpellTimers = {{
    {303, 303},  // 0 "Candlelight"
    {304, 307},  // 1 "Flying Flame"
    {308, 311},  // 2 "Burning Ground"
    {317, 320},  // 3 "Fire Storm"
    {312, 316},  // 4 "Living Torch"
    {321, 324},  // 5 "Volcano"
    {325, 328},  // 6 "Drizzle"
    {329, 332},  // 7 "Small Drops"
    {333, 335},  // 8 "Bucket Accident"
    {336, 339},  // 9 "Little Wave"
    {340, 344},  // 10 "Shark Attack"
    {345, 346},  // 11 "The Flood"
    {400, 403},  // 12 "Sandy Storm"
    {408, 411},  // 13 "Pebble Rain"
    {416, 419},  // 14 "Flying Brick"
    {424, 426},  // 15 "Rollin' Rocks"
    {430, 435},  // 16 "Earthshaker"
    {442, 445},  // 17 "1000 tons"
    {450, 450},  // 18 "Garlic Breath"
    {452, 455},  // 19 "Furious Fan"
    {460, 462},  // 20 "Little Lightning"
    {466, 468},  // 21 "Big Lightning"
    {472, 474},  // 22 "Hurricane"
    {478, 480},  // 23 "Tornado"
}};

constexpr std::array<TIdRange, 24> kOpponentSpellTimers = {{
    {353, 353},  // 0 "Candlelight"
    {354, 357},  // 1 "Flying Flame"
    {358, 361},  // 2 "Burning Ground"
    {367, 370},  // 3 "Fire Storm"
    {362, 366},  // 4 "Living Torch"
    {371, 374},  // 5 "Volcano"
    {375, 378},  // 6 "Drizzle"
    {379, 382},  // 7 "Small Drops"
    {383, 385},  // 8 "Bucket Accident"
    {386, 389},  // 9 "Little Wave"
    {390, 394},  // 10 "Shark Attack"
    {395, 396},  // 11 "The Flood"
    {404, 407},  // 12 "Sandy Storm"
    {412, 415},  // 13 "Pebble Rain"
    {420, 423},  // 14 "Flying Brick"
    {427, 429},  // 15 "Rollin' Rocks"
    {436, 441},  // 16 "Earthshaker"
    {446, 449},  // 17 "1000 tons"
    {451, 451},  // 18 "Garlic Breath"
    {456, 459},  // 19 "Furious Fan"
    {463, 465},  // 20 "Little Lightning"
    {469, 471},  // 21 "Big Lightning"
    {475, 477},  // 22 "Hurricane"
    {481, 483},  // 23 "Tornado"
}};

constexpr int kFirstId = kRepaintTimer;
constexpr int kLastId = 483;

// Timer id to its place in kFrames (-1: no frame), built once at compile time.
constexpr auto kFrameIndex = [] {
    std::array<int, kLastId - kFirstId + 1> index{};
    index.fill(-1);
    for (std::size_t i = 0; i < std::size(kFrames); ++i)
        index[kFrames[i].TimerId - kFirstId] = static_cast<int>(i);
    return index;
}();

constexpr bool FrameTableIsConsistent()
{
    // Every id at most once, inside the indexed span.
    std::array<int, kLastId - kFirstId + 1> seen{};
    for (const TEffectFrame& f : kFrames) {
        if (f.TimerId <= kFirstId || f.TimerId > kLastId || seen[f.TimerId - kFirstId]++ != 0)
            return false;
    }
    // Every spell id has its frame, the frames of a spell come in time
    // order, and no frame belongs to no turn and no spell.
    std::size_t spellFrames = 0;
    for (const auto* ranges : {&kPlayerSpellTimers, &kOpponentSpellTimers}) {
        for (const TIdRange& r : *ranges) {
            int previousDelay = kCastingMarkEnd;
            for (int id = r.First; id <= r.Last; ++id) {
                const int i = kFrameIndex[id - kFirstId];
                if (i < kTurnFrameCount || kFrames[i].DelayMs <= previousDelay)
                    return false;
                previousDelay = kFrames[i].DelayMs;
                ++spellFrames;
            }
        }
    }
    return spellFrames + kTurnFrameCount == std::size(kFrames);
}
static_assert(FrameTableIsConsistent());

}  // namespace

const TEffectFrame* FindEffectFrame(int timerId)
{
    if (timerId < kFirstId || timerId > kLastId)
        return nullptr;
    const int i = kFrameIndex[timerId - kFirstId];
    return i < 0 ? nullptr : &kFrames[i];
}

const TEffectFrame& TurnFrame(TTurnFrame frame) { return kFrames[static_cast<int>(frame)]; }

const TEffectFrame& TurnFrame(int timerId)
{
    // Only the six turn ids have turn frames; any other id is answered with
    // the player's casting frame rather than with nothing.
    for (int i = 0; i < kTurnFrameCount; ++i) {
        if (kFrames[i].TimerId == timerId)
            return kFrames[i];
    }
    return kFrames[0];
}

std::vector<const TEffectFrame*> SpellEffectFrames(int attackSpell, bool castByFirstMage)
{
    std::vector<const TEffectFrame*> frames;
    if (attackSpell < 0 || attackSpell >= static_cast<int>(kPlayerSpellTimers.size()))
        return frames;  // the Other spells have no frames
    const TIdRange& ids = (castByFirstMage ? kPlayerSpellTimers : kOpponentSpellTimers)[attackSpell];
    for (int id = ids.First; id <= ids.Last; ++id)
        frames.push_back(FindEffectFrame(id));
    return frames;
}

void StartFrameTimer(Host& host, const TEffectFrame& frame) { host.StartTimer(frame.TimerId, frame.DelayMs); }

void StartSpellEffectTimers(Host& host, int attackSpell, bool castByFirstMage)
{
    for (const TEffectFrame* frame : SpellEffectFrames(attackSpell, castByFirstMage))
        StartFrameTimer(host, *frame);
}
