/*
 * Runs the program under shell redirections and limits that make its standard output fail, and
 * checks the exit status and the reported cause.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/child.h"

namespace {

TEST(Program, ReportsLostOutput) {
  const std::string lost = "name-reorder: cannot write to standard output: ";
  const struct {
    std::string command;
    std::string standardError;
  } losses[] = {
      {program + " >/dev/full", lost + "No space left on device\n"},
      {program + " >&-", lost + "Bad file descriptor\n"},
      {"ulimit -f 0; " + program + " >limited.txt", lost + "File too large\n"},
      {program + " >/dev/full 2>&-", ""},
  };
  for (const auto& [command, standardError] : losses) {
    SCOPED_TRACE(command);
    Pipe output;
    Child child(command, output);
    // The last command closes standard error too, so the status alone tells of the loss.
    EXPECT_EQ(child.wait(), 2);
    EXPECT_EQ(child.standardError(), standardError);
  }
}

}  // namespace
