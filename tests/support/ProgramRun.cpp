#include "ProgramRun.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Wait.h"

namespace tavrin::test {
namespace {

std::string makeTemporaryFile(const char* stem) {
  std::string path = std::string("/tmp/") + stem + "-XXXXXX";
  const int fd = mkstemp(path.data());
  if (fd < 0) return {};
  close(fd);
  return path;
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// What the child could not do before the program ran, sent to the parent through a pipe that
// a successful execve closes.
enum class ChildStep : int { OpenOutput, OwnGroup, ChangeDirectory, BoundingSet, CapabilitySets, AmbientSet, Execute };

struct ChildFailure {
  ChildStep step;
  int error;
  int exitCode;
};

constexpr int exitCapabilities = 125;
constexpr int exitSetUp = 126;
constexpr int exitExecute = 127;

[[noreturn]] void failInChild(int report, ChildStep step, int exitCode) {
  const ChildFailure failure{step, errno, exitCode};
  [[maybe_unused]] const ssize_t written = write(report, &failure, sizeof failure);
  _exit(exitCode);
}

std::string describe(const ChildFailure& failure, const std::string& program, const std::string& directory) {
  const std::string dropping = "cannot drop CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH from the ";
  std::string step;
  switch (failure.step) {
    case ChildStep::OpenOutput: step = "cannot open the files for standard output and error"; break;
    case ChildStep::OwnGroup: step = "cannot start a process group"; break;
    case ChildStep::ChangeDirectory: step = "cannot change to the working directory \"" + directory + "\""; break;
    case ChildStep::BoundingSet: step = dropping + "bounding set"; break;
    case ChildStep::CapabilitySets: step = dropping + "effective, permitted and inheritable sets"; break;
    case ChildStep::AmbientSet: step = dropping + "ambient set"; break;
    case ChildStep::Execute: step = "cannot execute \"" + program + "\""; break;
  }
  return step + ": " + std::strerror(failure.error) + " (the child ended with exit code " +
         std::to_string(failure.exitCode) + ")";
}

// Runs in the forked child, so only system calls. Root's permitted set is refilled from the
// bounding and inheritable sets at execve, hence both lose the two capabilities (which takes
// CAP_SETPCAP, which root has); any other user gets only its ambient set across execve, which
// follows the inheritable one.
bool dropFilePermissionOverride(ChildStep& failedStep) {
  const int capabilities[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};
  if (getuid() == 0 || geteuid() == 0) {
    for (const int capability : capabilities) {
      if (prctl(PR_CAPBSET_READ, capability, 0, 0, 0) == 1 && prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) {
        failedStep = ChildStep::BoundingSet;
        return false;
      }
    }
  }
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capget, &header, sets) != 0) {
    failedStep = ChildStep::CapabilitySets;
    return false;
  }
  for (const int capability : capabilities) {
    const __u32 bit = 1u << (capability % 32);
    __user_cap_data_struct& set = sets[capability / 32];
    set.effective &= ~bit;
    set.permitted &= ~bit;
    set.inheritable &= ~bit;
  }
  if (syscall(SYS_capset, &header, sets) != 0) {
    failedStep = ChildStep::CapabilitySets;
    return false;
  }
  for (const int capability : capabilities) {
    // EINVAL: a kernel without ambient capabilities, so nothing to drop.
    if (prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_LOWER, capability, 0, 0) != 0 && errno != EINVAL) {
      failedStep = ChildStep::AmbientSet;
      return false;
    }
  }
  return true;
}

}  // namespace

ProgramRun::~ProgramRun() {
  if (pid_ > 0) {
    // The program's group holds whatever it started, too (see waitForExit).
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  if (!outputPath_.empty()) unlink(outputPath_.c_str());
  if (!errorPath_.empty()) unlink(errorPath_.c_str());
}

bool ProgramRun::start(const std::string& program, const std::string& workingDirectory,
                       const std::vector<EnvironmentChange>& environment, const std::vector<std::string>& arguments) {
  outputPath_ = makeTemporaryFile("program-stdout");
  errorPath_ = makeTemporaryFile("program-stderr");
  if (outputPath_.empty() || errorPath_.empty()) {
    error_ = std::string("mkstemp: ") + std::strerror(errno);
    return false;
  }
  const std::vector<std::string> variables = environmentWith(environment);
  std::vector<char*> envp;
  for (const std::string& variable : variables) envp.push_back(const_cast<char*>(variable.c_str()));
  envp.push_back(nullptr);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    error_ = std::string("pipe2: ") + std::strerror(errno);
    return false;
  }
  const bool dropOverride = dropFilePermissionOverride_;
  pid_ = fork();
  if (pid_ == 0) {
    close(report[0]);
    const int output = open(outputPath_.c_str(), O_WRONLY | O_TRUNC);
    const int errors = open(errorPath_.c_str(), O_WRONLY | O_TRUNC);
    if (output < 0 || errors < 0 || dup2(output, STDOUT_FILENO) < 0 || dup2(errors, STDERR_FILENO) < 0) {
      failInChild(report[1], ChildStep::OpenOutput, exitSetUp);
    }
    if (setpgid(0, 0) != 0) failInChild(report[1], ChildStep::OwnGroup, exitSetUp);
    if (chdir(workingDirectory.c_str()) != 0) failInChild(report[1], ChildStep::ChangeDirectory, exitSetUp);
    ChildStep failedStep = ChildStep::CapabilitySets;
    if (dropOverride && !dropFilePermissionOverride(failedStep)) failInChild(report[1], failedStep, exitCapabilities);
    execve(program.c_str(), argv.data(), envp.data());
    failInChild(report[1], ChildStep::Execute, exitExecute);
  }
  close(report[1]);
  if (pid_ < 0) {
    close(report[0]);
    error_ = std::string("fork: ") + std::strerror(errno);
    return false;
  }
  ChildFailure failure{};
  ssize_t got = 0;
  do {
    got = read(report[0], &failure, sizeof failure);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got == static_cast<ssize_t>(sizeof failure)) {
    error_ = describe(failure, program, workingDirectory);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return false;
  }
  return true;
}

bool ProgramRun::sendSignal(int signalNumber) { return pid_ > 0 && kill(pid_, signalNumber) == 0; }

bool ProgramRun::hasEnded() const {
  siginfo_t info{};
  return pid_ > 0 && waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid_;
}

std::optional<ProgramExit> ProgramRun::waitForExit(int timeoutMs) {
  if (pid_ <= 0) return std::nullopt;
  if (!waitUntil([&] { return hasEnded(); }, timeoutMs)) return std::nullopt;
  // A process the program forked can outlive it (a message box's process stuck after a fork,
  // for one). Its group goes while the unreaped program still holds the group's id.
  kill(-pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  ProgramExit result;
  result.exited = WIFEXITED(status);
  if (result.exited) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

std::string ProgramRun::standardOutput() const { return readFile(outputPath_); }

std::string ProgramRun::standardError() const { return readFile(errorPath_); }

}  // namespace tavrin::test
