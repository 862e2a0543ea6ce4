#include "platform/output.h"

namespace platform {
namespace {

std::string firstLoss;

}  // namespace

WriteResult writeText(std::string_view text) {
  WriteResult result = writeTo(Stream::output, text);
  // A reader that leaves early, as in `name-reorder | head -1`, has had all that it wanted.
  if (firstLoss.empty() && !result.brokenPipe) {
    firstLoss = result.failure;
  }
  return result;
}

std::string_view lostOutputCause() { return firstLoss; }

}  // namespace platform
