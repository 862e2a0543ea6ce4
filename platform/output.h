#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

enum class Stream { output, error };

struct WriteResult {
  std::size_t bytesWritten = 0;
  std::string failure{};    // The cause, in the system's words; empty if the whole text went out.
  bool brokenPipe = false;  // The failure is only that the reader has left.
};

// Writes UTF-8 text before it returns, adding nothing. A short or interrupted write is continued
// until the text is whole. Each operating system has its own definition.
WriteResult writeTo(Stream stream, std::string_view text);

// Writes to standard output and remembers a loss, so the caller needn't check each result.
WriteResult writeText(std::string_view text);

// Why writeText first lost output; empty if it never has. A broken pipe is not a loss.
std::string_view lostOutputCause();

}  // namespace platform
