#include "platform/output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <deque>
#include <string>

#include "platform/process.h"

namespace {

// What the next calls of write() do: accept that many bytes or, if negative, fail with that errno.
std::deque<int> script;
std::string accepted;

}  // namespace

// A real write can't be cut short or interrupted on cue, so the linker's --wrap sends it here.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" ssize_t __real_write(int fd, const void* data, size_t size);
extern "C" ssize_t __wrap_write(int fd, const void* data, size_t size) {
  if (fd != STDOUT_FILENO || script.empty()) {
    return __real_write(fd, data, size);
  }
  const int step = script.front();
  script.pop_front();
  if (step < 0) {
    errno = -step;
    return -1;
  }
  accepted.append(static_cast<const char*>(data), step);
  return step;
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace {

TEST(Output, ContinuesAShortOrInterruptedWrite) {
  script = {2, -EINTR, 1, 3};
  accepted.clear();
  const platform::WriteResult result = platform::writeText("abcdef");
  EXPECT_EQ(accepted, "abcdef");
  EXPECT_EQ(result.bytesWritten, 6U);
  EXPECT_EQ(result.failure, "");
}

TEST(OutputDeathTest, WritesOnAfterALossAndReportsTheFirst) {
  const auto run = [] {
    script = {1, -EIO, -ENOSPC, 2};
    accepted.clear();
    platform::writeText("ab");
    platform::writeText("cd");
    platform::writeText("ef");
    platform::writeTo(platform::Stream::error, accepted + '\n');
    std::_Exit(platform::finishProcess());
  };
  EXPECT_EXIT(run(), testing::ExitedWithCode(2), "^aef\nname-reorder: .*Input/output error\n$");
}

}  // namespace
