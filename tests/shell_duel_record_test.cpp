// The duel record as the window keeps it: an exchange is told when the
// stage shows its outcome, a retreat at once, the next tournament starts a
// new record; and the status line says what the player is about.

#include "shell/main_form.h"

#include "duel/effect_frames.h"
#include "support/career_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Seed 8 puts the player's match 12th of the 64 of the first round of the
// "Darkland Spring Festival", against Tobias Hazelrigg; the player knows
// "The Flood" (attack group 1, row 5).
constexpr unsigned kSeed = 8;
constexpr int kFloodCell[] = {200, 540};
constexpr int kRetreat[] = {700, 410};

struct DuelRecordTest : testing::Test {
    CareerHost host;
    GamePtr g = NewCareer(host, kSeed);
    MainForm form{*g, host};

    void Click(int x, int y) { form.FormMouseDown(MouseButton::Left, x, y); }
    // "Tournament" in the town, "Fast Play" up to the player's match.
    void ToPlayersMatch()
    {
        Click(300, 520);
        Click(450, 500);
    }
    void Play() { Click(580, 535); }
    std::size_t Lines() const
    {
        const auto& matches = form.DuelRecord().Matches();
        return matches.empty() ? 0 : matches.back().Lines.size();
    }
};

TEST_F(DuelRecordTest, AnExchangeIsToldAtTheRepaintThatShowsItAndARetreatAtOnce)
{
    ToPlayersMatch();
    EXPECT_EQ(form.StatusLine(), "Your match: Darkland Spring Festival, 1st Round, match 12 of 64, page 1 of 4.");
    Play();
    ASSERT_EQ(g->CurrentScreen, scDuel);
    EXPECT_EQ(form.StatusLine(), "Your match against Tobias Hazelrigg: choose an attack spell.");

    Click(kFloodCell[0], kFloodCell[1]);
    ASSERT_EQ(form.PlayerMatch().Exchanges.size(), 1u);
    // The stage shows the defence spells at once, but not yet what the
    // exchange did: nothing told, and the line asks for a defence.
    EXPECT_TRUE(form.DuelRecord().Matches().empty());
    EXPECT_EQ(form.StatusLine(), "Your match against Tobias Hazelrigg: choose a defence spell.");
    for (int frame = 0; frame < kRepaintTimer; ++frame)
        form.TimerFired(frame);
    EXPECT_TRUE(form.DuelRecord().Matches().empty()) << "told before the repaint";

    form.TimerFired(kRepaintTimer);
    ASSERT_EQ(form.DuelRecord().Matches().size(), 1u);
    const TRecordedMatch& match = form.DuelRecord().Matches().back();
    EXPECT_EQ(match.Heading, "Darkland Spring Festival, 1st Round: you against Tobias Hazelrigg");
    ASSERT_EQ(match.Lines.size(), 1u);
    EXPECT_EQ(match.Lines[0].rfind("Attack 1 of 5: you cast The Flood (55 MP), it works.", 0), 0u) << match.Lines[0];
    EXPECT_EQ(form.StatusLine(), match.Lines[0]);
    // A repaint with nothing new tells nothing again.
    form.TimerFired(kRepaintTimer);
    EXPECT_EQ(Lines(), 1u);

    Click(kRetreat[0], kRetreat[1]);
    ASSERT_TRUE(g->MatchDecided);
    ASSERT_EQ(Lines(), 4u) << "the retreat, the points and the experience";
    EXPECT_EQ(form.DuelRecord().Matches().back().Lines[1], "You retreat: Tobias Hazelrigg wins, 0 - 1.");
    EXPECT_EQ(form.StatusLine(), "You retreat: Tobias Hazelrigg wins, 0 - 1. You leave the tournament with 0 "
                                 "tournament points. " +
                                     form.DuelRecord().Matches().back().Lines[3]);

    // "Continue": the player is out; the record stays until the next tournament.
    Click(700, 410);
    ASSERT_EQ(g->CurrentScreen, scTournament);
    EXPECT_EQ(form.StatusLine(),
              "You are out of Darkland Spring Festival: \"Next Tournament\" moves on to the next one.");
    Click(700, 500);  // "Back"
    EXPECT_EQ(form.DuelRecord().Matches().size(), 1u);
    const std::string before = DuelRecordText(form.DuelRecord(), EnglishTexts());
    Click(700, 490);  // "Next Tournament": the rest is played out, the next one opens
    ASSERT_NE(g->CurrentTournament, 0);
    EXPECT_TRUE(form.DuelRecord().Matches().empty());
    EXPECT_NE(DuelRecordText(form.DuelRecord(), EnglishTexts()), before);
}

TEST_F(DuelRecordTest, TheRecordAsTextHasTheTournamentEachMatchAndItsLines)
{
    EXPECT_EQ(DuelRecordText(form.DuelRecord(), EnglishTexts()), "Duel record\n\nNo match of yours yet.\n");
    ToPlayersMatch();
    Play();
    Click(kFloodCell[0], kFloodCell[1]);
    form.TimerFired(kRepaintTimer);
    const std::string text = DuelRecordText(form.DuelRecord(), EnglishTexts());
    EXPECT_EQ(text.rfind("Duel record: Darkland Spring Festival, 1st year\n\n"
                         "Darkland Spring Festival, 1st Round: you against Tobias Hazelrigg\n"
                         "  Attack 1 of 5: you cast The Flood (55 MP), it works.",
                         0),
              0u)
        << text;
}

TEST_F(DuelRecordTest, TheStatusLineSaysWhatThePlayerIsAbout)
{
    const std::string festival = "Darkland Spring Festival";
    g->Player().Entered = 0;
    EXPECT_EQ(form.StatusLine(),
              "You do not take part in " + festival + ": \"Next Tournament\" moves on to the next one.");
    g->Player().Entered = 1;
    g->CurrentScreen = scTitle;
    EXPECT_EQ(form.StatusLine(), "");
}

}  // namespace
