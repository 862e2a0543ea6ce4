#include <windows.h>

#include <array>

#include "platform/output.h"

namespace platform {
namespace {

std::wstring toUtf16(std::string_view text) {
  std::wstring result(text.size(), L'\0');  // A byte gives at most one UTF-16 unit.
  result.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                    result.data(), static_cast<int>(result.size())));
  return result;
}

std::string toUtf8(std::wstring_view text) {
  std::string result(3 * text.size(), '\0');  // A UTF-16 unit gives at most three bytes.
  result.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                    result.data(), static_cast<int>(result.size()), nullptr,
                                    nullptr));
  return result;
}

// The system's message is in the user's language, so it too has to go through UTF-16.
std::string describe(DWORD error) {
  constexpr DWORD asOneLine =
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
  std::array<wchar_t, 512> buffer{};
  FormatMessageW(asOneLine, nullptr, error, 0, buffer.data(), buffer.size(), nullptr);
  std::string message = toUtf8(buffer.data());
  message.erase(message.find_last_not_of(" \r\n") + 1);
  return message.empty() ? "error " + std::to_string(error) : message;
}

WriteResult failed(DWORD error, std::size_t bytesWritten) {
  const bool brokenPipe =
      error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA || error == ERROR_PIPE_NOT_CONNECTED;
  return {.bytesWritten = bytesWritten, .failure = describe(error), .brokenPipe = brokenPipe};
}

bool isConsole(HANDLE handle) {
  // GetConsoleMode needs read access, which `name-reorder >CON` lacks; an empty write doesn't.
  DWORD unused = 0;
  return GetConsoleMode(handle, &unused) || WriteConsoleW(handle, L"", 0, &unused, nullptr);
}

// A console reads bytes in its own code page, but shows UTF-16 the same under all of them.
WriteResult writeToConsole(HANDLE console, std::string_view text) {
  const std::wstring wide = toUtf16(text);
  DWORD count = 0;
  for (std::size_t done = 0; done < wide.size(); done += count) {
    const auto rest = static_cast<DWORD>(wide.size() - done);
    if (!WriteConsoleW(console, wide.data() + done, rest, &count, nullptr)) {
      const DWORD error = GetLastError();
      return failed(error, toUtf8({wide.data(), done}).size());
    }
  }
  return {.bytesWritten = text.size()};
}

// Bypasses the C runtime, whose text mode would add carriage returns.
WriteResult writeToFile(HANDLE file, std::string_view text) {
  DWORD count = 0;
  for (std::size_t done = 0; done < text.size(); done += count) {
    const auto rest = static_cast<DWORD>(text.size() - done);
    if (!WriteFile(file, text.data() + done, rest, &count, nullptr)) {
      return failed(GetLastError(), done);
    }
  }
  return {.bytesWritten = text.size()};
}

}  // namespace

WriteResult writeTo(Stream stream, std::string_view text) {
  HANDLE handle = GetStdHandle(stream == Stream::output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  return isConsole(handle) ? writeToConsole(handle, text) : writeToFile(handle, text);
}

}  // namespace platform
