#pragma once
// The game's eight sounds, each a short piece for the synthesiser.

#include "synth.h"

#include <string>
#include <vector>

struct SoundRecipe {
    std::string FileName;  // as the game names it
    Track (*Make)();
};

// Every sound the game plays, with the name it looks for.
const std::vector<SoundRecipe>& AllSounds();

Track MakeClick();       // a button's short click
Track MakeStart();       // the fanfare at start-up
Track MakeTown();        // the town: birds, the church bell, the market
Track MakeTownOther();   // the town another day: a cuckoo, a cart, a vendor's hand bell
Track MakeShop();        // the shop door's bell and coins on the counter
Track MakeFail();        // a spell that fizzles
Track MakeSpell();       // a spell that works: a rising shimmer
Track MakeDefend();      // a blow stopped by a shield
