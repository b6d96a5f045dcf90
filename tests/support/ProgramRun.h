// One run of a program under test: started with a working directory and changes to the
// environment, its standard output and error kept in files, ended by the test or killed
// when the object goes away.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavrin::test {

// A variable to set, or (without a value) to remove.
using EnvironmentChange = std::pair<std::string, std::optional<std::string>>;

struct ProgramExit {
  bool exited = false;   // ended by exit() or a return from main
  int exitCode = -1;     // when exited
  int signal = 0;        // when killed by a signal
};

class ProgramRun {
 public:
  ProgramRun() = default;
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // False, with `error()` set, when the program cannot be started.
  bool start(const std::string& program, const std::string& workingDirectory,
             const std::vector<EnvironmentChange>& environment);
  const std::string& error() const { return error_; }
  pid_t pid() const { return pid_; }

  bool sendSignal(int signalNumber);
  // Waits until the program ends or `timeoutMs` has passed; empty then, and it keeps running.
  std::optional<ProgramExit> waitForExit(int timeoutMs);
  bool running() const { return pid_ > 0; }

  std::string standardOutput() const;
  std::string standardError() const;

 private:
  pid_t pid_ = -1;
  std::string outputPath_;
  std::string errorPath_;
  std::string error_;
};

}  // namespace tavrin::test
