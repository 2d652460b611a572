#pragma once
// Filling a text's placeholders: %1..%9 with the arguments in order, %n with
// a count. Each placeholder is filled in one pass over the text, so that an
// argument holding "%2" (a name the player typed) stays as it is.

#include <initializer_list>
#include <string>
#include <string_view>

// %1..%9 take args[0]..args[8]; a placeholder without an argument, and any
// other %, stays as written.
std::string FillArgs(std::string_view text, std::initializer_list<std::string_view> args);
// Every %n takes n.
std::string FillCount(std::string_view text, int n);
// A text with a count in English, as Qt writes its sources: a word's plural
// ending in brackets right after it, "%n title(s)", "%n match(es)", kept for
// any count but 1 and dropped for 1; %n filled. (A bracket after a blank is
// a bracket of the sentence and stays.)
std::string EnglishCountText(std::string_view source, int n);
