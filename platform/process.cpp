#include "platform/process.h"

#include <cstdlib>
#include <string>

#include "platform/output.h"

namespace platform {
namespace {

void report(std::string_view message) {
  // If this write fails too, the exit status still tells.
  writeTo(Stream::error, "name-reorder: " + std::string(message) + '\n');
}

}  // namespace

int finishProcess() {
  if (lostOutputCause().empty()) {
    return 0;
  }
  report("cannot write to standard output: " + std::string(lostOutputCause()));
  return failureStatus;
}

void stopProcess(std::string_view message) {
  report(message);
  std::_Exit(failureStatus);
}

}  // namespace platform
