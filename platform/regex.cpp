#include "platform/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#define PCRE2_STATIC
#include <pcre2.h>

#include <array>
#include <cstdint>
#include <utility>

#include "platform/process.h"

namespace platform {
namespace {

PCRE2_SPTR codeUnits(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.data()); }

std::string describe(int error) {
  std::array<PCRE2_UCHAR, 256> message{};
  pcre2_get_error_message(error, message.data(), message.size());
  return reinterpret_cast<const char*>(message.data());
}

// PCRE2's \s also matches vertical tab, so ours is spelled out. The group around the class makes a
// \s between brackets fail to compile, where the bare class would quietly mean something else.
std::string toPcre2Pattern(std::string_view pattern) {
  std::string result;
  while (!pattern.empty()) {
    const std::string_view token = pattern.substr(0, pattern.starts_with('\\') ? 2 : 1);
    result += token == R"(\s)" ? R"((?:[\t\n\f\r ]))" : token;
    pattern.remove_prefix(token.size());
  }
  return result;
}

// To PCRE2 every $ starts a reference, unless it is doubled.
std::string toPcre2Template(std::string_view text) {
  std::string result;
  for (; !text.empty(); text.remove_prefix(1)) {
    if (text.starts_with('$') && !text.starts_with("${1}") && !text.starts_with("${2}")) {
      result += '$';
    }
    result += text.front();
  }
  return result;
}

}  // namespace

struct Regex::Compiled {
  std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, pcre2_code_free};
};

Regex::Regex(std::unique_ptr<const Compiled> compiled) : compiled_(std::move(compiled)) {}

Regex::~Regex() = default;

Regex Regex::compileOrStop(std::string_view pattern) {
  const std::string source = toPcre2Pattern(pattern);
  int error = 0;
  PCRE2_SIZE errorOffset = 0;
  auto compiled = std::make_unique<Compiled>();
  compiled->code.reset(
      pcre2_compile(codeUnits(source), source.size(), PCRE2_UTF, &error, &errorOffset, nullptr));
  if (!compiled->code) {
    stopProcess("cannot compile the pattern " + std::string(pattern) + ": " + describe(error));
  }
  return Regex(std::move(compiled));
}

std::string Regex::replaceAll(std::string_view text, std::string_view replacementTemplate) const {
  constexpr std::uint32_t options = PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_UNSET_EMPTY |
                                    PCRE2_SUBSTITUTE_UNKNOWN_UNSET |
                                    PCRE2_SUBSTITUTE_OVERFLOW_LENGTH;
  const std::string replacement = toPcre2Template(replacementTemplate);
  std::string result;
  PCRE2_SIZE size = text.size() + replacement.size();
  const auto substitute = [&] {
    result.resize(size);
    return pcre2_substitute(compiled_->code.get(), codeUnits(text), text.size(), 0, options,
                            nullptr, nullptr, codeUnits(replacement), replacement.size(),
                            reinterpret_cast<PCRE2_UCHAR*>(result.data()), &size);
  };

  int status = substitute();
  if (status == PCRE2_ERROR_NOMEMORY && size != PCRE2_UNSET) {
    status = substitute();  // The first size was a guess; PCRE2 has now set the one it needs.
  }
  if (status < 0) {
    stopProcess("cannot match the pattern: " + describe(status));
  }
  result.resize(size);
  return result;
}

}  // namespace platform
