/*
 * Checks the promises of Regex on small patterns. The table covers matching and templates through
 * returned text, while the death tests cover the errors that end the process.
 */
#include "platform/regex.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using testing::ExitedWithCode;

std::string replace(std::string_view pattern, std::string_view text, std::string_view replacement) {
  return platform::Regex::compileOrStop(pattern).replaceAll(text, replacement);
}

struct Replacement {
  std::string_view shows;
  std::string_view pattern;
  std::string_view text;
  std::string_view replacementTemplate;
  std::string_view expected;
};

// In the first row, a? takes the "a" and b completes "ab", then "cb" matches by itself, which
// gives two dashes; a longest match would take all of "abcb" and give one. In the last row the
// first buffer has 6 + 6 = 12 bytes but the result needs 18, so replaceAll has to substitute
// twice.
constexpr Replacement replacements[] = {
    {"leftmost-first, not longest", "a?(?:ab)?c?b", "abcb", "-", "--"},
    {"an escaped backslash doesn't start \\s", R"(\\s)", R"(\s \ )", "-", R"(- \ )"},
    {"a group that took no part inserts nothing", "(a)?(b)", "b", "[${1}|${2}]", "[|b]"},
    {"nor does one that the pattern lacks", "(a)", "a", "[${2}]", "[]"},
    {"a lone $ is copied", "(a)", "a", "$ $${1} $", "$ $a $"},
    {"so is all that isn't ${1} or ${2}", "(a)", "a", R"($1 ${0} \1 ${1)", R"($1 ${0} \1 ${1)"},
    {"the result can outgrow the text", "(a)", "aaaaaa", "<${1}>", "<a><a><a><a><a><a>"},
};

TEST(Regex, ReplacesAll) {
  for (const auto& [shows, pattern, text, replacementTemplate, expected] : replacements) {
    EXPECT_EQ(replace(pattern, text, replacementTemplate), expected) << shows;
  }
}

// EXPECT_EXIT runs each call in a child process, so stopProcess doesn't end the test run.
TEST(RegexDeathTest, StopsOnABadPattern) {
  EXPECT_EXIT(replace("(a", "", ""), ExitedWithCode(2), "cannot compile .*parenthesis");
  EXPECT_EXIT(replace(R"(a\)", "", ""), ExitedWithCode(2), "cannot compile");
  EXPECT_EXIT(replace(R"([\s,])", "", ""), ExitedWithCode(2), "cannot compile");
}

TEST(RegexDeathTest, NeverPassesAnEngineErrorAsNoMatch) {
  EXPECT_EXIT(replace("a", "\xFF", ""), ExitedWithCode(2), "cannot match .*UTF-8");
  // The text does match, but the limit set at the start of the pattern stops the engine first.
  EXPECT_EXIT(replace("(*LIMIT_MATCH=1)(a)+b", "aab", ""), ExitedWithCode(2), "match limit");
}

}  // namespace
