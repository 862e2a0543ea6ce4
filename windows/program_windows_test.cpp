#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/child.h"

namespace {

std::string outputOf(const std::string& command) {
  Pipe output;
  Child child(command, output);
  std::string text = output.readText();
  EXPECT_EQ(child.wait(), 0) << command << '\n' << child.standardError();
  return text;
}

// On a pseudo-terminal, which `script` provides, Wine gives a program a real console.
std::string shownOnConsole(const std::string& commandLine) {
  const std::string shown =
      outputOf("script -qec \"wine cmd /c '" + commandLine + "'\" /dev/null </dev/null");
  const std::regex terminalControls("\r|\x1B\\[[?0-9;]*[A-Za-z]");
  return std::regex_replace(shown, terminalControls, "");
}

TEST(Windows, ShowsCyrillicOnAConsoleAndKeepsItsCodePage) {
  const std::string lines = outputOf(program);
  EXPECT_EQ(shownOnConsole("chcp 437 && name-reorder.exe && chcp"),
            "Active code page: 437\n" + lines + "Active code page: 437\n");
  EXPECT_PRED_FORMAT2(testing::IsSubstring, lines,
                      shownOnConsole("chcp 437 && name-reorder.exe >CON"));
}

TEST(Windows, ReportsLostOutput) {
  Pipe output;
  Child child(program + " >/dev/full", output);
  EXPECT_EQ(child.wait(), 2);
  EXPECT_EQ(child.standardError(), "name-reorder: cannot write to standard output: Disk full.\n");
}

TEST(Windows, ExecutablesAreConsoleProgramsThatNeedOnlySystemDlls) {
  const auto traits = [](const std::string& file) {
    return outputOf("x86_64-w64-mingw32-objdump -p " + file +
                    R"( | grep -oP 'file format \K.*|Windows .UI|DLL Name: \K.*')");
  };
  EXPECT_EQ(traits("../windows-x86/name-reorder.exe"),
            "pei-i386\nWindows CUI\nKERNEL32.dll\nmsvcrt.dll\n");
  EXPECT_EQ(traits("../windows-x64/name-reorder.exe"),
            "pei-x86-64\nWindows CUI\nKERNEL32.dll\nmsvcrt.dll\n");
}

}  // namespace
