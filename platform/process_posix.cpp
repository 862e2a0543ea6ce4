#include <csignal>
#include <cstdlib>

#include "platform/process.h"

namespace platform {

void startProcess() {
  std::signal(SIGINT, [](int) { std::_Exit(failureStatus); });
  // Ignored, these two become errors that write() returns: EPIPE and EFBIG.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace platform
