#pragma once
// The career history's companion file: a small JSON document that names its
// format and version, so that a file of anything else is refused rather
// than misread.

#include "season/career_history.h"

#include <optional>
#include <string>
#include <string_view>

std::string EncodeCareerHistory(const TCareerHistory& history);
// Empty for a document that is not a history of this version, or that holds
// a value out of its bounds.
std::optional<TCareerHistory> DecodeCareerHistory(std::string_view text);

inline constexpr TCareerHistoryCodec kCareerHistoryJson{EncodeCareerHistory, DecodeCareerHistory};
