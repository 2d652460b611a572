#include "season/shop_screen.h"

#include "core/drawing_kit.h"
#include "core/screen_region.h"
#include "core/sound.h"
#include "world/spell_catalogue.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kLifePotionPrice = 50;
constexpr int kMagicPotionPrice = 60;

// Click regions in the order they are tested; the hover regions are the same.
constexpr TScreenRegion kBackButton{650, 770, 475, 532};
constexpr TScreenRegion kBuyLifePotion{650, 770, 450, 470};
constexpr TScreenRegion kBuyMagicPotion{650, 770, 420, 440};
constexpr TScreenRegion kBuySpell{650, 770, 390, 410};

constexpr const char* kNotEnoughMoney = "Sorry, you don't have enough money";

// The money line ends in twelve blanks, so that redrawn alone after a purchase
// it paints over the digits a longer amount left behind.
std::string MoneyLine(int money) { return std::to_string(money) + " $ available            "; }

void DrawMoneyLine(const TGameState& g, Canvas& canvas)
{
    SetGameFont(canvas, 3);
    SetBrushRGB(canvas, kMoneyPlaque);
    canvas.TextOut(530, 510, MoneyLine(g.Player().Money));
}

void Notify(Host& host, const char* text) { host.ShowMessage(text, "", MsgButtons::Ok, MsgIcon::Exclamation); }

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
    Notify(host, "Potion taken");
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
        Notify(host, "You already know this spell!");
    } else {
        player.Money -= price;
        player.KnownSpell[spell] = 1;
        Notify(host, "Spell learned");
        RedrawMoneyLine(g, host);
    }
}

}  // namespace

void PaintShopScreen(const TGameState& g, Canvas& canvas)
{
    DrawResourceBitmap(canvas, 151, 0, 0);

    SetGameFont(canvas, 2);
    SetBrushRGB(canvas, kShopPanel);
    canvas.TextOut(630, 95, "Available spell:");
    if (ValidOffer(g)) {
        canvas.TextOut(630, 117, Spell(g.ShopSpell[g.CurrentTournament]).Name);
        canvas.TextOut(630, 134, std::to_string(g.ShopPrice[g.CurrentTournament]) + " $");
    }
    canvas.TextOut(630, 165, "Standards:");
    canvas.TextOut(630, 185, "Magic Potion    60 $");
    canvas.TextOut(630, 205, "Life Potion        50 $");

    SetGameFont(canvas, 1);
    DrawLargeButton(canvas, 650, 475, 682, "Back");

    SetGameFont(canvas, 3);
    DrawSmallButton(canvas, 650, 450, 770, 470, "Buy Life Potion");
    DrawSmallButton(canvas, 650, 420, 770, 440, "Buy Magic Potion");
    DrawSmallButton(canvas, 650, 390, 770, 410, "Buy Spell");

    DrawMoneyLine(g, canvas);
}

void ClickShopScreen(TGameState& g, Host& host, int x, int y)
{
    TMageRecord& player = g.Player();
    if (kBackButton.Contains(x, y)) {
        PlaySoundEffect(g, host, sndClick);
        g.CurrentScreen = scTown;
        host.Repaint();
    } else if (kBuyLifePotion.Contains(x, y)) {
        PlaySoundEffect(g, host, sndClick);
        BuyPotion(g, host, kLifePotionPrice, player.LP, player.MaxLP);
    } else if (kBuyMagicPotion.Contains(x, y)) {
        PlaySoundEffect(g, host, sndClick);
        BuyPotion(g, host, kMagicPotionPrice, player.MP, player.MaxMP);
    } else if (kBuySpell.Contains(x, y)) {
        PlaySoundEffect(g, host, sndClick);
        BuySpell(g, host);
    }
}

int ShopScreenCursor(const TGameState&, int x, int y)
{
    const bool overButton = kBackButton.Contains(x, y) || kBuyLifePotion.Contains(x, y) ||
                            kBuyMagicPotion.Contains(x, y) || kBuySpell.Contains(x, y);
    return overButton ? crArrowUp : crDefault;
}
