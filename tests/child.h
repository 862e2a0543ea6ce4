#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

// The shell command that starts the executable under test.
inline const std::string program = PROGRAM;

inline int checked(int result) {
  if (result < 0) {
    throw std::system_error(errno, std::generic_category());
  }
  return result;
}

// In packet mode, so that each read gives back exactly one write.
class Pipe {
 public:
  Pipe() { checked(pipe2(ends_.data(), O_CLOEXEC | O_DIRECT)); }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  ~Pipe() {
    closeReadEnd();
    closeWriteEnd();
  }

  [[nodiscard]] int writeEnd() const { return ends_[1]; }
  void closeReadEnd() { close(std::exchange(ends_[0], -1)); }
  void closeWriteEnd() { close(std::exchange(ends_[1], -1)); }

  // Leaves room for one write, so that the second blocks.
  void shrinkToOneWrite() { checked(fcntl(ends_[0], F_SETPIPE_SZ, 1)); }

  void awaitFirstWrite() {
    pollfd readable{.fd = ends_[0], .events = POLLIN, .revents = 0};
    checked(poll(&readable, 1, -1));
  }

  std::vector<std::string> readWrites() {
    std::vector<std::string> writes;
    std::array<char, PIPE_BUF> buffer{};
    while (const int size = checked(static_cast<int>(read(ends_[0], buffer.data(), PIPE_BUF)))) {
      writes.emplace_back(buffer.data(), size);
    }
    return writes;
  }

  std::string readText() {
    std::string text;
    for (const std::string& piece : readWrites()) {
      text += piece;
    }
    return text;
  }

 private:
  std::array<int, 2> ends_{};
};

// A running shell command that has the given pipe as its standard output.
class Child {
 public:
  Child(const std::string& command, Pipe& output) : pid_(checked(fork())) {
    if (pid_ == 0) {
      // A signal that the test runner ignores would stay ignored, and hide a fault.
      std::signal(SIGPIPE, SIG_DFL);
      std::signal(SIGXFSZ, SIG_DFL);
      dup2(output.writeEnd(), STDOUT_FILENO);
      dup2(errors_.writeEnd(), STDERR_FILENO);
      execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
      _exit(127);
    }
    output.closeWriteEnd();
    errors_.closeWriteEnd();
  }
  ~Child() {
    if (pid_ != 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  void interrupt() const { checked(kill(pid_, SIGINT)); }

  // Waits for the end. Gives the exit status, or minus the signal that killed the child.
  int wait() {
    int status = 0;
    checked(waitpid(std::exchange(pid_, 0), &status, 0));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

  std::string standardError() { return errors_.readText(); }

 private:
  Pipe errors_;
  pid_t pid_;
};
