/*
 * Ends the process from a console handler on Ctrl+C or Ctrl+Break, and passes other events on.
 */
#include <windows.h>

#include "platform/process.h"

namespace platform {
namespace {

BOOL WINAPI onConsoleEvent(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    ExitProcess(failureStatus);
  }
  return FALSE;
}

}  // namespace

void startProcess() { SetConsoleCtrlHandler(onConsoleEvent, TRUE); }

}  // namespace platform
