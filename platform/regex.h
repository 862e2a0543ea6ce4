#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A regular expression over UTF-8 text, matched by code point, leftmost-first. A pattern can count
// on (groups), (?:groups), greedy + ? *, \. for a full stop, \pL for any Unicode letter, and \s for
// exactly tab, line feed, form feed, carriage return and space.
class Regex {
 public:
  // Stops the process if the pattern doesn't compile.
  [[nodiscard]] static Regex compileOrStop(std::string_view pattern);

  ~Regex();

  // Gives the text with every match replaced by the template, in which ${1} and ${2} insert a group
  // (nothing if it took no part) and all else is copied. Stops the process if the text isn't UTF-8
  // or the engine reaches a resource limit.
  [[nodiscard]] std::string replaceAll(std::string_view text,
                                       std::string_view replacementTemplate) const;

 private:
  struct Compiled;

  explicit Regex(std::unique_ptr<const Compiled> compiled);

  std::unique_ptr<const Compiled> compiled_;
};

}  // namespace platform
