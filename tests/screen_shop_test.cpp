/*
 * Tests the shop screen: how it paints the tournament's spell offer, the two potions, the buy
 * buttons and the money line, and how clicks on those buttons sell or refuse. Each test starts
 * from ShopState and then calls PaintShopScreen, ClickShopScreen or ShopScreenCursor. It checks
 * what the recording canvas or host caught, along with the player's money, points, known spells
 * and random generator afterwards.
 */
#include "season/shop_screen.h"

#include "core/drawing_kit.h"
#include "support/recording_canvas.h"
#include "support/screen_state.h"

#include <gtest/gtest.h>

namespace {

// ShopState puts this spell in tournament 5's shop slot and marks it unknown, so that buying it
// can succeed.
constexpr int kOfferedSpell = 38;  // "Toplevel-Blocker"
// The purchase cases use exactly this price and one dollar less, which pins the refusal boundary
// at Money < price.
constexpr int kSpellPrice = 345;

// A click point. Tests tell the pressed button apart by Y alone: only kBuySpell has Y 410.
struct Button {
    int X, Y;
};
// Each point lies on an edge of its button's click area (x 650 to 770; spell y 390 to 410, magic
// from 420, life up to 470), so the purchase tests also check that edges count.
constexpr Button kBuyLife{650, 450};
constexpr Button kBuyMagic{770, 440};
constexpr Button kBuySpell{700, 410};

// The shop screen during tournament 5, built on ScreenTestState. Every test copies a fresh one, so
// no case sees another's purchases.
TGameState ShopState()
{
    TGameState g = ScreenTestState();
    g.CurrentScreen = scShop;
    g.CurrentTournament = 5;
    g.ShopSpell[5] = kOfferedSpell;
    g.ShopPrice[5] = kSpellPrice;
    g.Player().KnownSpell[kOfferedSpell] = 0;
    return g;
}

TEST(ShopScreen, PaintShowsTheOfferThePotionsTheButtonsAndTheMoneyLine)
{
    TGameState g = ShopState();
    g.Player().Money = 1234;
    RecordingCanvas canvas;
    // About the small font's real width: the buttons' labels keep the place they are laid out at.
    canvas.PixelsPerByte = 6;
    PaintShopScreen(g, canvas);

    ASSERT_FALSE(canvas.Pictures.empty());
    // The first thing drawn is a picture and the first recorded operation is that picture, so the
    // backdrop lies under every text and fill.
    EXPECT_EQ(canvas.Pictures[0].Id, 151);
    EXPECT_EQ(canvas.Order.front(), RecordingCanvas::Op::Picture);
    // Each expected text with its exact origin, font height and background. TextAt finds a text
    // only by its origin, so a label drawn one pixel off fails here. All texts are checked to be
    // black.
    const struct {
        int X, Y;
        const char* Text;
        int Height;
        Rgb Background;
    } texts[] = {
        {630, 95, "Available spell:", 16, kShopPanel},
        {630, 117, "Toplevel-Blocker", 16, kShopPanel},
        {630, 134, "345 $", 16, kShopPanel},
        {630, 165, "Standards:", 16, kShopPanel},
        {630, 185, "Magic Potion    60 $", 16, kShopPanel},
        {630, 205, "Life Potion        50 $", 16, kShopPanel},
        {682, 492, "Back", 24, kButtonGrey},
        {655, 452, "Buy Life Potion", 14, kButtonGrey},
        {655, 422, "Buy Magic Potion", 14, kButtonGrey},
        {655, 392, "Buy Spell", 14, kButtonGrey},
        {530, 510, "1234 $ available            ", 14, kMoneyPlaque},
    };
    for (const auto& t : texts) {
        const auto* drawn = canvas.TextAt(t.X, t.Y);
        ASSERT_NE(drawn, nullptr) << t.Text;
        EXPECT_EQ(drawn->Value, t.Text);
        EXPECT_EQ(drawn->Height, t.Height) << t.Text;
        EXPECT_EQ(drawn->Background, t.Background) << t.Text;
        EXPECT_EQ(drawn->Colour, kBlack) << t.Text;
    }
    // The money line is drawn last, after every button.
    EXPECT_EQ(canvas.Texts.back().Value, "1234 $ available            ");
    // Each buy button's fills: a black two-pixel frame at its top-left, a grey face from (652,
    // top+2) to (767, top+17), black again at (768, top+18) and nothing filled at x 770. The
    // painted face is therefore narrower than the click area, which reaches x 770.
    for (int top : {450, 420, 390}) {
        EXPECT_EQ(canvas.FillColourAt(650, top), kBlack) << top;
        EXPECT_EQ(canvas.FillColourAt(651, top + 1), kBlack) << top;
        EXPECT_EQ(canvas.FillColourAt(652, top + 2), kButtonGrey) << top;
        EXPECT_EQ(canvas.FillColourAt(767, top + 17), kButtonGrey) << top;
        EXPECT_EQ(canvas.FillColourAt(768, top + 18), kBlack) << top;
        EXPECT_EQ(canvas.FillColourAt(770, top), std::nullopt) << top;
    }
    // The Back button's frame is thicker: its grey face starts three pixels in, at (653, 478).
    EXPECT_EQ(canvas.FillColourAt(650, 475), kBlack);
    EXPECT_EQ(canvas.FillColourAt(653, 478), kButtonGrey);
}

// Every purchase and refusal: the message, the money, the points, and
// whether only the money line was drawn again.
TEST(ShopScreen, PurchasesAndRefusals)
{
    struct Case {
        const char* What;
        Button Click;
        int Money;
        bool KnowsSpell;
        const char* Message;
        int MoneyAfter;
    };
    // For each article, exactly its price and one dollar short. A known spell checks that the
    // money refusal comes before the "already known" refusal.
    const Case cases[] = {
        {"life potion with exactly its price", kBuyLife, 50, false, "Potion taken", 0},
        {"life potion one dollar short", kBuyLife, 49, false, "Sorry, you don't have enough money", 49},
        {"magic potion with exactly its price", kBuyMagic, 60, false, "Potion taken", 0},
        {"magic potion one dollar short", kBuyMagic, 59, false, "Sorry, you don't have enough money", 59},
        {"spell with exactly its price", kBuySpell, kSpellPrice, false, "Spell learned", 0},
        {"spell one dollar short", kBuySpell, kSpellPrice - 1, false, "Sorry, you don't have enough money",
         kSpellPrice - 1},
        {"known spell, money short: money first", kBuySpell, 10, true, "Sorry, you don't have enough money", 10},
        {"known spell bought again", kBuySpell, 1000, true, "You already know this spell!", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TGameState g = ShopState();
        g.Player().Money = c.Money;
        g.Player().LP = 100;
        g.Player().MP = 100;
        g.Player().KnownSpell[kOfferedSpell] = c.KnowsSpell ? 1 : 0;
        // A copy of the generator taken before the click. It is used to prove how many numbers the
        // click drew.
        Random before = g.Rng;
        RecordingHost host;
        ClickShopScreen(g, host, c.Click.X, c.Click.Y);

        ASSERT_EQ(host.Messages.size(), 1u);
        EXPECT_EQ(host.Messages[0].Text, c.Message);
        EXPECT_EQ(host.Messages[0].Caption, "");
        EXPECT_EQ(host.Messages[0].Buttons, MsgButtons::Ok);
        EXPECT_EQ(host.Messages[0].Icon, MsgIcon::Exclamation);
        // The click sound plays for refusals as well as sales.
        EXPECT_EQ(host.Sounds, std::vector<std::string>{"klick.wav"});
        // No case repaints the whole screen; a sale redraws only the money line.
        EXPECT_EQ(host.Repaints, 0);
        EXPECT_EQ(g.Player().Money, c.MoneyAfter);
        EXPECT_EQ(g.CurrentScreen, scShop);

        // A sale is recognised by a change in money. Every selling case spends all of it, which is
        // why the redrawn line reads "0 $".
        const bool sold = c.MoneyAfter != c.Money;
        if (sold) {
            // The money line alone, after the message was closed.
            EXPECT_EQ(host.WindowTextsAtMessage, std::vector<std::size_t>{0});
            ASSERT_EQ(host.Screen.Texts.size(), 1u);
            const auto& line = host.Screen.Texts[0];
            EXPECT_EQ(line.Value, "0 $ available            ");
            EXPECT_EQ(std::make_pair(line.X, line.Y), std::make_pair(530, 510));
            EXPECT_EQ(line.Height, 14);
            EXPECT_EQ(line.Background, kMoneyPlaque);
            EXPECT_TRUE(host.Screen.Fills.empty());
        } else {
            // A refusal draws nothing at all, not even the money line.
            EXPECT_TRUE(host.Screen.Order.empty());
        }

        const bool potion = c.Click.Y != kBuySpell.Y;
        const int draws = sold && potion ? 1 : 0;
        // The copy's first number is the one a potion purchase draws from g.Rng.
        const int r = before.Draw();
        if (draws == 1) {
            EXPECT_EQ(g.Rng.State(), before.State()) << "a potion draws one number";
            // The restored points are 50 + r % 50 on top of the 100 set above. For example, r = 7
            // gives 100 + 7 + 50 = 157.
            const int restored = 100 + r % 50 + 50;
            EXPECT_EQ(c.Click.Y == kBuyLife.Y ? g.Player().LP : g.Player().MP, restored);
        } else {
            // Compared with a fresh state's generator, so refusals and spell sales leave it
            // untouched.
            EXPECT_EQ(g.Rng.State(), ShopState().Rng.State()) << "a refusal draws nothing";
            EXPECT_EQ(g.Player().LP, 100);
            EXPECT_EQ(g.Player().MP, 100);
        }
        // The spell becomes known only when it was sold, or stays known when it already was.
        EXPECT_EQ(g.Player().KnownSpell[kOfferedSpell], c.KnowsSpell || (sold && !potion) ? 1 : 0);
    }
}

TEST(ShopScreen, PotionsStopAtTheMaximumAndStillCost)
{
    for (Button b : {kBuyLife, kBuyMagic}) {
        TGameState g = ShopState();
        // One at its maximum already, the other just under it.
        g.Player().LP = g.Player().MaxLP;
        g.Player().MP = g.Player().MaxMP - 10;
        g.Player().Money = 1000;
        RecordingHost host;
        ClickShopScreen(g, host, b.X, b.Y);
        // The life potion is bought at full LP and still costs 50: LP stays at its maximum and
        // money goes from 1000 to 950.
        EXPECT_EQ(g.Player().LP, g.Player().MaxLP);
        // The magic potion raises MP from MaxMP - 10 only to MaxMP, which proves the gain is
        // capped. A life potion leaves MP alone.
        EXPECT_EQ(g.Player().MP, b.Y == kBuyLife.Y ? g.Player().MaxMP - 10 : g.Player().MaxMP);
        EXPECT_EQ(g.Player().Money, b.Y == kBuyLife.Y ? 950 : 940);
        // Even a purchase that restores nothing redraws the money line.
        ASSERT_EQ(host.Screen.Texts.size(), 1u);
        EXPECT_EQ(host.Screen.Texts[0].Value, b.Y == kBuyLife.Y ? "950 $ available            "
                                                                  : "940 $ available            ");
    }
}

TEST(ShopScreen, ButtonEdgesClickAndHover)
{
    // Both edges of every click area act: spell y 390 to 410, magic from 420, life up to 470, with
    // nothing at 471 to 474 or left of 650 or right of 770. Back covers y 475 to 532.
    const struct {
        int X, Y;
        bool Acts;
    } cases[] = {
        {650, 390, true},  {770, 410, true},  {700, 411, false}, {700, 419, false}, {700, 420, true},
        {770, 470, true},  {700, 471, false}, {700, 474, false}, {649, 400, false}, {771, 460, false},
        {650, 475, true},  {770, 532, true},  {700, 533, false},
    };
    for (const auto& c : cases) {
        TGameState g = ShopState();
        RecordingHost host;
        ClickShopScreen(g, host, c.X, c.Y);
        // Acting points play exactly one sound, and the cursor is 1 on exactly those points, so
        // hover and click agree point for point.
        EXPECT_EQ(host.Sounds.size(), c.Acts ? 1u : 0u) << c.X << "," << c.Y;
        EXPECT_EQ(ShopScreenCursor(g, c.X, c.Y), c.Acts ? 1 : 0) << c.X << "," << c.Y;
    }

    // Back returns to the town with one full repaint and no message.
    TGameState g = ShopState();
    RecordingHost host;
    ClickShopScreen(g, host, 700, 500);
    EXPECT_EQ(g.CurrentScreen, scTown);
    EXPECT_EQ(host.Repaints, 1);
    EXPECT_TRUE(host.Messages.empty());
}

}  // namespace
