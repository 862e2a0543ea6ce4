#pragma once

#include <string_view>

namespace platform {

inline constexpr int failureStatus = 2;

// Call first. From then on an interrupt ends the process at once with failureStatus, and a failed
// write never ends it. Each operating system has its own definition.
void startProcess();

// Gives the status for main to return: 0, or, if output was lost, failureStatus after one line on
// standard error.
[[nodiscard]] int finishProcess();

// Writes the message as one line on standard error and ends the process with failureStatus.
[[noreturn]] void stopProcess(std::string_view message);

}  // namespace platform
