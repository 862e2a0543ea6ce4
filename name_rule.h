#pragma once

#include <string_view>

// A chain of words: group 2 is its last word, group 1 everything before that word.
inline constexpr std::string_view namePattern = R"((\pL+\.?(?:\s+\pL+\.?)*)\s+(\pL+))";
inline constexpr std::string_view reorderTemplate = "${2}, ${1}";
