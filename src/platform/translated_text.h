#pragma once
// The game's texts in the player's language, as the translators installed in
// the application answer them (QCoreApplication::translate). With none
// installed, or for a text a translation lacks, the answer is the English
// source: the script mode's log stays English unless a language is chosen.

#include "core/translatable.h"

#include <string>

// The text, the plural form for n with %n filled when n is 0 or more.
std::string TranslatedText(Translatable text, int n = -1);

// A TextSource for the window's parts that have neither Host nor Canvas at
// hand (the record panel, the career record, the dialogs).
class TranslatedTexts : public TextSource {
protected:
    std::string Translate(Translatable text, int n) const override { return TranslatedText(text, n); }
};
