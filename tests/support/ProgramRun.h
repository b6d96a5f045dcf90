// One run of a program under test: started with arguments, a working directory and changes to
// the environment, optionally without root's power over file permissions, its standard output
// and error kept in files, ended by the test or killed, with any process it started, when
// the object goes away.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Environment.h"

namespace tavrin::test {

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

  // Runs the program, as the same user, without the capabilities that let root pass file
  // permission checks (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH), so that it meets them as any
  // other user would; takes effect at the next start(). A run that is not root's has nothing
  // to lose but what it might inherit.
  void withoutFilePermissionOverride() { dropFilePermissionOverride_ = true; }

  // False, with `error()` set, when the program cannot be started: the child could not set
  // itself up (it then ends with exit code 126; 125 when the capabilities would not go) or
  // the program could not be executed (127).
  bool start(const std::string& program, const std::string& workingDirectory,
             const std::vector<EnvironmentChange>& environment, const std::vector<std::string>& arguments = {});
  const std::string& error() const { return error_; }
  pid_t pid() const { return pid_; }

  bool sendSignal(int signalNumber);
  // True once the program has ended; it stays uncollected (and its group untouched) until
  // waitForExit.
  bool hasEnded() const;
  // Waits until the program ends or `timeoutMs` has passed; empty then, and it keeps running.
  // Any process the program started and left running is killed once it ends.
  std::optional<ProgramExit> waitForExit(int timeoutMs);
  bool running() const { return pid_ > 0; }

  std::string standardOutput() const;
  std::string standardError() const;

 private:
  pid_t pid_ = -1;  // also the id of the program's own process group
  bool dropFilePermissionOverride_ = false;
  std::string outputPath_;
  std::string errorPath_;
  std::string error_;
};

}  // namespace tavrin::test
