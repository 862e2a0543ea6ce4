/*
 * Hands the unwritten rest of the text to write() until none is left, or an error other than EINTR
 * ends the loop.
 */
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/output.h"

namespace platform {

WriteResult writeTo(Stream stream, std::string_view text) {
  const int fd = stream == Stream::output ? STDOUT_FILENO : STDERR_FILENO;
  std::size_t done = 0;
  // Empty text makes no system call and succeeds with a count of zero.
  while (done < text.size()) {
    const ssize_t count = write(fd, text.data() + done, text.size() - done);
    if (count >= 0) {
      done += static_cast<std::size_t>(count);
    } else if (const int error = errno; error != EINTR) {
      return {.bytesWritten = done, .failure = std::strerror(error), .brokenPipe = error == EPIPE};
    }
  }
  return {.bytesWritten = done};
}

}  // namespace platform
