#pragma once
// A text the player reads, named by its English source and the context it
// belongs to (one per screen or subject), so that the window can answer it in
// the player's language. The game below the platform knows no translations:
// it asks its Host or Canvas, both of them a TextSource, for the words.
//
// lupdate finds the texts through the two macros, read as Qt's own
// (tools/update-translations gives it the aliases):
//   TR_TEXT("Town", "Shop")                   a text
//   TR_PLURAL("Ranking", "%n title(s)")       a text with a count, %n
// Placeholders %1..%9 take names and numbers (core/text_args.h); a sentence
// with a number or a name is one text, never joined from translated pieces.

#include "core/text_args.h"

#include <initializer_list>
#include <string>
#include <string_view>

struct Translatable {
    const char* context = nullptr;
    const char* source = nullptr;  // the English text; none: no text

    constexpr Translatable() = default;
    // Both or neither: a bare string is no Translatable.
    constexpr Translatable(const char* inContext, const char* english) : context(inContext), source(english) {}
    constexpr explicit operator bool() const { return source != nullptr; }
};

#define TR_TEXT(context, source) (Translatable{context, source})
#define TR_PLURAL(context, source) (Translatable{context, source})

// What answers a Translatable: the Host and the Canvas. Without translations
// (the tests' fakes, the Qt hosts before a language is installed) the answer
// is the English source, so that English stays byte for byte as written.
class TextSource {
public:
    virtual ~TextSource() = default;

    // The text in the player's language; an empty Translatable answers "".
    std::string Text(Translatable text) const { return text ? Translate(text, -1) : std::string(); }
    // ... with %1, %2, ... filled from args.
    std::string Text(Translatable text, std::initializer_list<std::string_view> args) const
    {
        return FillArgs(Text(text), args);
    }
    // A text with a count: the plural form for n, %n filled with it.
    std::string TextN(Translatable text, int n) const { return text ? Translate(text, n) : std::string(); }
    std::string TextN(Translatable text, int n, std::initializer_list<std::string_view> args) const
    {
        return FillArgs(TextN(text, n), args);
    }

protected:
    // The translation of text, the plural form for n with %n filled when n
    // is 0 or more. The English answer: the source, its count's word in the
    // form for n (EnglishCountText).
    virtual std::string Translate(Translatable text, int n) const
    {
        return n < 0 ? std::string(text.source) : EnglishCountText(text.source, n);
    }
};

// The English answer, for what speaks no other language (the script mode's
// log, the tests).
inline const TextSource& EnglishTexts()
{
    static const TextSource english;
    return english;
}
