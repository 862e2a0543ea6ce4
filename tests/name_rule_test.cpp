/*
 * Puts the real pattern and template through Regex, so a change to either, or to the translation
 * for PCRE2, shows up here. Each row pairs an entry with the exact text that replaceAll must
 * return, and one test goes through the rows with a single compiled pattern. An entry without a
 * match must come back unchanged.
 */
#include "name_rule.h"

#include <gtest/gtest.h>

#include <string_view>

#include "platform/regex.h"

namespace {

struct Rewrite {
  // Printed when the row fails. Some of these texts continue the row above, so the order matters.
  std::string_view shows;
  std::string_view entry;
  std::string_view expected;
};

// Words in a chain need whitespace between them. In "А.И. Юдина" no match can start at А, so it
// starts at И: group 1 is "И.", group 2 is "Юдина", and the "А." before them stays put.
constexpr Rewrite rewrites[] = {
    {"the surname moves to the front", "Анна Ильинична Юдина", "Юдина, Анна Ильинична"},
    {"two one-letter words suffice", "А Б", "Б, А"},
    {"of many words only the last moves", "Анна Юдина и Олег Ким", "Ким, Анна Юдина и Олег"},
    {"every match is replaced", "Анна Юдина, Олег Ким", "Юдина, Анна, Ким, Олег"},
    {"one word is left alone", " Анна ", " Анна "},
    {"so is an empty entry", "", ""},
    {"a second rewrite reorders the rest", "Юдина, Анна Ильинична", "Юдина, Ильинична, Анна"},

    // Full stops
    {"initials keep their full stops", "А. И. Юдина", "Юдина, А. И."},
    {"joined initials match from the second", "А.И. Юдина", "А.Юдина, И."},
    {"a final full stop stays at the end", "Анна Юдина.", "Юдина, Анна."},
    {"a trailing initial counts as the surname", "Юдина А. И.", "И, Юдина А.."},
    {"a lone full stop breaks the chain", "Анна . Юдина", "Анна . Юдина"},
    {"so do two in a row", "А.. Юдина", "А.. Юдина"},

    // Whitespace
    {"only the run before the surname goes", " А  Б \t В ", " В, А  Б "},
    {"tab, CR, LF and form feed join words", "А\tБ\r\nВ\fГ", "Г, А\tБ\r\nВ"},
    {"vertical tab doesn't", "А\vБ", "А\vБ"},
    {"nor does any other space", "А\u00A0Б\u0085В\u2003Г\u3000Д", "А\u00A0Б\u0085В\u2003Г\u3000Д"},

    // Letters
    {"scripts can mix", "John Королёв", "Королёв, John"},
    {"title-case, modifier and caseless letters count", "ǅʼ 𠮷田", "𠮷田, ǅʼ"},
    {"a combining mark ends a word", "Андреи\u0306 Ким", "Андреи\u0306 Ким"},
    {"a hyphen splits a surname", "Анна Юдина-Ким", "Юдина, Анна-Ким"},
    {"and a given name", "Анна-Мария Юдина", "Анна-Юдина, Мария"},
    {"a digit cuts the last word short", "Анна Юд1на", "Юд, Анна1на"},
    {"a digit or underscore breaks the chain", "А1 Б_ В", "А1 Б_ В"},
};

TEST(NameRule, Rewrites) {
  // A pattern that doesn't compile ends the whole test program here, before any row is tried.
  const auto nameRx = platform::Regex::compileOrStop(namePattern);
  for (const auto& [shows, entry, expected] : rewrites) {
    EXPECT_EQ(nameRx.replaceAll(entry, reorderTemplate), expected) << shows;
  }
}

}  // namespace
