#include "season/shop_screen.h"

#include "core/drawing_kit.h"
#include "core/screen_button.h"
#include "duel/spell_tips.h"
#include "world/spell_catalogue.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kLifePotionPrice = 50;
constexpr int kMagicPotionPrice = 60;

constexpr Translatable kNotEnoughMoney = TR_TEXT("Shop", "Sorry, you don't have enough money");
constexpr Translatable kLifePotion = TR_TEXT("Shop", "Life Potion");
constexpr Translatable kMagicPotion = TR_TEXT("Shop", "Magic Potion");

// The money line ends in twelve blanks, so that redrawn alone after a purchase
// it paints over the digits a longer amount left behind. A longer
// translation takes only the blanks that still end before the "Back" button.
constexpr int kMoneyLineX = 530;
constexpr int kMoneyLineRight = 648;
constexpr int kMoneyLineBlanks = 12;

std::string MoneyLine(int money, Canvas& canvas)
{
    constexpr Translatable kAvailable = TR_TEXT("Shop", "%1 $ available");
    std::string line = canvas.Text(kAvailable, {std::to_string(money)});
    const bool translated = canvas.Text(kAvailable) != kAvailable.source;
    for (int blank = 0; blank < kMoneyLineBlanks; ++blank) {
        if (translated && kMoneyLineX + canvas.TextWidth(line + ' ') > kMoneyLineRight)
            break;
        line += ' ';
    }
    return line;
}

void DrawMoneyLine(const TGameState& g, Canvas& canvas)
{
    SetGameFont(canvas, 3);
    SetBrushRGB(canvas, kMoneyPlaque);
    canvas.TextOut(kMoneyLineX, 510, MoneyLine(g.Player().Money, canvas));
}

void Notify(Host& host, Translatable text) { ShowMessage(host, text, {}, MsgButtons::Ok, MsgIcon::Exclamation); }

// A purchase redraws only the money line, straight on the window, after its
// message has been closed; the rest of the screen stays as it is.
void RedrawMoneyLine(const TGameState& g, Host& host) { DrawMoneyLine(g, host.WindowCanvas()); }

// One potion: 50..99 points at once, never above the maximum.
void BuyPotion(TGameState& g, Host& host, int price, int& value, int maximum)
{
    TMageRecord& player = g.Player();
    if (player.Money < price) {
        Notify(host, kNotEnoughMoney);
        return;
    }
    const int r = g.Rng.Draw();
    value = std::min(value + r % 50 + 50, maximum);
    player.Money -= price;
    Notify(host, TR_TEXT("Shop", "Potion taken"));
    RedrawMoneyLine(g, host);
}

bool ValidOffer(const TGameState& g)
{
    return g.CurrentTournament >= 0 && g.CurrentTournament < kTournamentCount &&
           g.ShopSpell[g.CurrentTournament] >= 0 && g.ShopSpell[g.CurrentTournament] < kSpellCount;
}

void BuySpell(TGameState& g, Host& host)
{
    if (!ValidOffer(g))
        return;
    TMageRecord& player = g.Player();
    const int spell = g.ShopSpell[g.CurrentTournament];
    const int price = g.ShopPrice[g.CurrentTournament];
    // Money is tested before knowledge: a poor player hears about the money.
    if (price > player.Money) {
        Notify(host, kNotEnoughMoney);
    } else if (player.KnownSpell[spell] == 1) {
        Notify(host, TR_TEXT("Shop", "You already know this spell!"));
    } else {
        player.Money -= price;
        player.KnownSpell[spell] = 1;
        Notify(host, TR_TEXT("Shop", "Spell learned"));
        RedrawMoneyLine(g, host);
    }
}

void BuyLifePotion(TGameState& g, Host& host)
{
    TMageRecord& player = g.Player();
    BuyPotion(g, host, kLifePotionPrice, player.LP, player.MaxLP);
}

void BuyMagicPotion(TGameState& g, Host& host)
{
    TMageRecord& player = g.Player();
    BuyPotion(g, host, kMagicPotionPrice, player.MP, player.MaxMP);
}

// What the potions do for the player now: 50 to 99 points, up to the maximum.
std::string PotionTip(Translatable name, int price, Translatable unit, int value, int maximum,
                      const TextSource& texts)
{
    const auto after = [&](int gain) { return std::to_string(std::min(value + gain, maximum)); };
    const std::string low = after(50), high = after(99);
    return texts.Text(TR_TEXT("Tooltips", "%1, %2 $: 50 to 99 %3 at once, up to your maximum\nYou: %4 / %5 %3 now, %6 after"),
                      {texts.Text(name), std::to_string(price), texts.Text(unit), std::to_string(value),
                       std::to_string(maximum),
                       low == high ? low : texts.Text(TR_TEXT("Tooltips", "%1 to %2"), {low, high})});
}

std::string LifePotionTip(const TGameState& g, const TextSource& texts)
{
    return PotionTip(kLifePotion, kLifePotionPrice, kLifePoints, g.Player().LP, g.Player().MaxLP, texts);
}

std::string MagicPotionTip(const TGameState& g, const TextSource& texts)
{
    return PotionTip(kMagicPotion, kMagicPotionPrice, kMagicPoints, g.Player().MP, g.Player().MaxMP, texts);
}

std::string OfferTip(const TGameState& g, const TextSource& texts)
{
    const int spell = g.ShopSpell[g.CurrentTournament];
    return SpellTip(g, spell, texts) + "\n" +
           texts.Text(g.Player().KnownSpell[spell] == 1 ? TR_TEXT("Tooltips", "%1 $: you know it already")
                                                        : TR_TEXT("Tooltips", "%1 $: you do not know it yet"),
                      {std::to_string(g.ShopPrice[g.CurrentTournament])});
}

// The places of the offer and of the potions' lines on the panel.
constexpr TRect kOfferArea{630, 117, 800, 152};
constexpr TRect kMagicPotionLine{630, 185, 800, 203};
constexpr TRect kLifePotionLine{630, 205, 800, 223};

// In the order they are drawn. Each clicks and hovers one pixel beyond its
// face on the right and bottom, but "Back" on its upper 58 rows only.
constexpr int kLifePotionRow = 1, kMagicPotionRow = 2, kSpellRow = 3;
constexpr TScreenButton kButtons[] = {
    {.FaceRect = {650, 475, 770, 535}, .Label = {682, 492, TR_TEXT("Shop", "Back")},
     .Click = {650, 475, 771, 533}, .Hover = {650, 475, 771, 533}, .Press = ReturnToTown,
     .Key = {TKeyCode::Escape},
     .Tip = TR_TEXT("Tooltips", "Back to the town.")},
    {.Face = TButtonFace::Small, .FaceRect = {650, 450, 770, 470}, .Label = {655, 452, TR_TEXT("Shop", "Buy Life Potion")},
     .Click = {650, 450, 771, 471}, .Hover = {650, 450, 771, 471}, .Press = BuyLifePotion, .Key = {TKeyCode::L}},
    {.Face = TButtonFace::Small, .FaceRect = {650, 420, 770, 440}, .Label = {655, 422, TR_TEXT("Shop", "Buy Magic Potion")},
     .Click = {650, 420, 771, 441}, .Hover = {650, 420, 771, 441}, .Press = BuyMagicPotion, .Key = {TKeyCode::M}},
    {.Face = TButtonFace::Small, .FaceRect = {650, 390, 770, 410}, .Label = {655, 392, TR_TEXT("Shop", "Buy Spell")},
     .Click = {650, 390, 771, 411}, .Hover = {650, 390, 771, 411}, .Press = BuySpell, .Key = {TKeyCode::B}},
};
static_assert(RegionsApart(kButtons));

}  // namespace

void PaintShopScreen(const TGameState& g, Canvas& canvas)
{
    DrawResourceBitmap(canvas, picShop, 0, 0);

    SetGameFont(canvas, 2);
    SetBrushRGB(canvas, kShopPanel);
    canvas.TextOut(630, 95, canvas.Text(TR_TEXT("Shop", "Available spell:")));
    if (ValidOffer(g)) {
        canvas.TextOut(630, 117, canvas.Text(Spell(g.ShopSpell[g.CurrentTournament]).Name));
        canvas.TextOut(630, 134, canvas.Text(TR_TEXT("Shop", "%1 $"), {std::to_string(g.ShopPrice[g.CurrentTournament])}));
    }
    canvas.TextOut(630, 165, canvas.Text(TR_TEXT("Shop", "Standards:")));
    // The prices stand where the English names end, a few blanks on.
    canvas.TextOut(630, 185, canvas.Text(TR_TEXT("Shop", "Magic Potion    %1 $"), {std::to_string(kMagicPotionPrice)}));
    canvas.TextOut(630, 205, canvas.Text(TR_TEXT("Shop", "Life Potion        %1 $"), {std::to_string(kLifePotionPrice)}));

    PaintButtons(kButtons, g, canvas);

    DrawMoneyLine(g, canvas);
}

void ClickShopScreen(TGameState& g, Host& host, int x, int y) { ClickButtons(kButtons, g, host, x, y); }

std::span<const TScreenButton> ShopScreenButtons() { return kButtons; }

int ShopScreenCursor(const TGameState& g, int x, int y) { return ButtonCursor(kButtons, g, x, y); }

std::optional<TStageTip> ShopScreenTip(const TGameState& g, const TextSource& texts, int x, int y)
{
    // What the purchases would do, over the panel's lines and, after the
    // button's name and key, over their buttons.
    const struct {
        TRect Line;
        int Button;
        std::string (*Tip)(const TGameState&, const TextSource&);
    } purchases[] = {
        {kLifePotionLine, kLifePotionRow, LifePotionTip},
        {kMagicPotionLine, kMagicPotionRow, MagicPotionTip},
        {kOfferArea, kSpellRow, OfferTip},
    };
    for (const auto& purchase : purchases) {
        if (purchase.Tip == OfferTip && !ValidOffer(g))
            continue;
        if (purchase.Line.Contains(x, y))
            return TStageTip{purchase.Tip(g, texts), purchase.Line};
        const TScreenButton& button = kButtons[purchase.Button];
        if (button.Hover.Contains(x, y))
            return TStageTip{ButtonTip(button, texts) + "\n" + purchase.Tip(g, texts), button.Hover};
    }
    return ButtonTipAt(kButtons, g, texts, x, y);
}
