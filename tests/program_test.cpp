// What the real executable does on every system. The Windows build runs these too, under Wine.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/child.h"

namespace {

TEST(Program, PrintsSixLinesInTenWritesWhateverItIsGiven) {
  const std::vector<std::string> expected = {
      "Исходный список:\n",                 //
      "Вирон Виронович Виронов",     "\n",  //
      "Гелвар Гелварович Гелваров",  "\n",  //
      "Результат преобразования:\n",        //
      "Виронов, Вирон Виронович",    "\n",  //
      "Гелваров, Гелвар Гелварович", "\n",
  };
  for (const std::string& command : {program, "echo А Б | LC_ALL=C " + program + " --help"}) {
    SCOPED_TRACE(command);
    Pipe output;
    Child child(command, output);
    EXPECT_EQ(output.readWrites(), expected);
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.standardError(), "");
  }
}

TEST(Program, IsSilentWhenTheReaderHasLeft) {
  Pipe output;
  output.closeReadEnd();
  Child child(program, output);
  EXPECT_EQ(child.wait(), 0);
  EXPECT_EQ(child.standardError(), "");
}

TEST(Program, EndsAtOnceOnAnInterrupt) {
  // After its first write the program is past start-up, and it can't get past its second.
  Pipe output;
  output.shrinkToOneWrite();
  Child child("exec " + program, output);
  output.awaitFirstWrite();
  child.interrupt();
  EXPECT_EQ(child.wait(), 2);
  EXPECT_EQ(child.standardError(), "");
}

}  // namespace
