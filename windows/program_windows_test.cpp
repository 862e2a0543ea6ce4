/*
 * Checks the Windows executable where it has behaviour of its own: text on a console, the wording
 * of a lost write, and the format and imports of the file. shownOnConsole builds on outputOf and
 * strips terminal controls, so console text can be compared with piped text.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/child.h"

namespace {

std::string outputOf(const std::string& command) {
  Pipe output;
  Child child(command, output);
  // Reads to the end before waiting, since a child blocked on a full pipe would never exit.
  std::string text = output.readText();
  EXPECT_EQ(child.wait(), 0) << command << '\n' << child.standardError();
  return text;
}

// On a pseudo-terminal, which `script` provides, Wine gives a program a real console. Wine's own
// complaint that it has no FreeType would show there too.
std::string shownOnConsole(const std::string& commandLine) {
  const std::string shown = outputOf("script -qec \"wine cmd /c '" + commandLine +
                                     "' 2>/dev/null\" /dev/null </dev/null");
  const std::regex terminalControls("\r|\x1B\\[[?0-9;]*[A-Za-z]");
  return std::regex_replace(shown, terminalControls, "");
}

TEST(Windows, ShowsCyrillicOnAConsoleAndKeepsItsCodePage) {
  const std::string lines = outputOf(program);
  // Code page 437 has no Cyrillic, so the names can appear only if they reach the console as
  // UTF-16.
  EXPECT_EQ(shownOnConsole("chcp 437 && name-reorder.exe && code-pages.exe"),
            "Active code page: 437\n" + lines + "input=437\noutput=437\n");
  EXPECT_PRED_FORMAT2(testing::IsSubstring, lines,
                      shownOnConsole("chcp 437 && name-reorder.exe >CON"));
}

TEST(Windows, ReportsLostOutput) {
  Pipe output;
  Child child(program + " >/dev/full", output);
  EXPECT_EQ(child.wait(), 2);
  EXPECT_EQ(child.standardError(), "name-reorder: cannot write to standard output: Disk full.\n");
}

TEST(Windows, ExecutableIsA32BitConsoleProgramThatNeedsOnlySystemDlls) {
  // \K drops the label from the match, and one more imported DLL would add a line and fail the
  // comparison.
  EXPECT_EQ(outputOf("i686-w64-mingw32-objdump -p name-reorder.exe"
                     R"( | grep -oP 'file format \K.*|Windows .UI|DLL Name: \K.*')"),
            "pei-i386\nWindows CUI\nKERNEL32.dll\nmsvcrt.dll\n");
}

}  // namespace
