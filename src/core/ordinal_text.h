#pragma once
// Numbers with an ordinal ending ("1st", "22nd", "5th") in the player's
// language. Each of the game's ordinals chooses the English ending by its own
// rule (a day, a place, a year); the words for it come from here. Days,
// places and years have texts of their own, since a language may write them
// differently ("1er avril", but "1re année"), and so has the first of each,
// since a language may write 1 differently from the other numbers of its
// ending ("1er", but "21").

#include "core/translatable.h"

#include <string>

enum class TOrdinalEnding { St, Nd, Rd, Th };
enum class TOrdinalKind { Day, Place, Year };

std::string OrdinalText(int n, TOrdinalEnding ending, TOrdinalKind kind, const TextSource& texts);
// The ending English gives n: "th" for 11..13 of each hundred, else by the
// last digit.
TOrdinalEnding EnglishEnding(int n);
