#include "season/new_game.h"

#include "core/utf8_text.h"
#include "season/tournament.h"
#include "world/career_caption.h"
#include "world/ranking.h"
#include "world/roster.h"
#include "world/shop_offers.h"

std::string TakeTypedName(const std::string& typed)
{
    // A tab or line break pasted into the field would split the name in a
    // savegame and show as nothing on the screens: it becomes a blank.
    std::u32string name = DecodeUtf8(typed);
    for (char32_t& c : name)
        if (IsUnicodeWhiteSpace(c))
            c = U' ';
    if (name.size() > kLongestName)
        name.resize(kLongestName);
    return EncodeUtf8(name);
}

void StartNewGame(TGameState& g, Host& host, const NewGameChoice& choice)
{
    // The difficulty shapes the roster, so it is set before the roster is made.
    g.HardMode = choice.Hard;

    g.CurrentScreen = scTown;
    g.CursorState = 0;  // the next pointer movement sets the cursor again
    g.TournamentPage = 1;
    g.RankingPage = 1;
    g.InfoPosition = 0;
    g.CurrentMatch = -1;
    g.CurrentTournament = 0;
    g.YearsCompleted = 0;
    g.CareerPoints = 0;
    // A new career has no file yet: its first Save asks for a name rather
    // than writing over the file of the career before it.
    g.SaveFileName.clear();
    ++g.CareerSerial;

    GenerateRoster(g);
    // An empty field keeps the name list's first name for the player's mage.
    const std::string name = TakeTypedName(choice.Name);
    if (!name.empty())
        g.Player().Name = name;

    DrawShopOffers(g);
    UpdateRanking(g);
    // The season opens with a class A tournament: the player is entered
    // without a question.
    EnterTournament(g, host);
    BuyOfferedSpells(g);

    host.SetCaption(CareerCaption(g, host));
    host.Repaint();
}

void New1Click(TGameState& g, Host& host)
{
    // The dialog itself shows "Standard" each time it opens and keeps the
    // last typed name; a cancelled dialog changes nothing of the game.
    const std::optional<NewGameChoice> choice = host.RunNewGameDialog();
    if (!choice)
        return;
    StartNewGame(g, host, *choice);
}
