// Prints a list of full names, moves each surname to the front, and prints the list again.

#include <array>
#include <iterator>
#include <string>

#include "name_rule.h"
#include "platform/output.h"
#include "platform/process.h"
#include "platform/regex.h"

int main() {
  platform::startProcess();

  std::array<std::string, 2> names = {"Вирон Виронович Виронов", "Гелвар Гелварович Гелваров"};

  platform::writeText("Исходный список:\n");
  for (int i = 0; i < std::ssize(names); ++i) {
    platform::writeText(names[i]);
    platform::writeText("\n");
  }

  const auto nameRx = platform::Regex::compileOrStop(namePattern);
  for (int i = 0; i < std::ssize(names); ++i) {
    names[i] = nameRx.replaceAll(names[i], reorderTemplate);
  }

  platform::writeText("Результат преобразования:\n");
  for (int i = 0; i < std::ssize(names); ++i) {
    platform::writeText(names[i]);
    platform::writeText("\n");
  }

  return platform::finishProcess();
}
