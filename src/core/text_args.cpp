/*
 * Fills placeholders in one left-to-right pass and appends each argument without scanning it
 * again. EnglishCountText first keeps or drops the bracketed plural endings, then passes the
 * result to FillCount.
 */
#include "core/text_args.h"

#include <cctype>
#include <cstddef>

std::string FillArgs(std::string_view text, std::initializer_list<std::string_view> args)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%0", and a "%" that ends the text, are no placeholders and are copied as written.
        const bool placeholder = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const std::size_t index = placeholder ? static_cast<std::size_t>(text[i + 1] - '1') : 0;
        // "%3" with two arguments gives index 2, which is not below 2, so it is copied one
        // character at a time.
        if (placeholder && index < args.size()) {
            result += args.begin()[index];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string FillCount(std::string_view text, int n)
{
    const std::string count = std::to_string(n);
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += count;
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string EnglishCountText(std::string_view source, int n)
{
    std::string text;
    text.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        // For "title(s)" and n 2 the bracket follows a letter, so "s" is kept and i jumps to the
        // ")"; with n 1 nothing is added. A "(" with no ")" after it stays.
        const bool ending = source[i] == '(' && i > 0 && std::isalpha(static_cast<unsigned char>(source[i - 1]));
        const std::size_t close = ending ? source.find(')', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            text += source[i];
            continue;
        }
        if (n != 1)
            text += source.substr(i + 1, close - i - 1);
        i = close;
    }
    return FillCount(text, n);
}
