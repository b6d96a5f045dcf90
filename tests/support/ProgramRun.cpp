#include "ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Wait.h"

extern char** environ;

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

// The child gets the parent's environment with the changes applied; built before fork()
// because the child may only make async-signal-safe calls.
std::vector<std::string> environmentWith(const std::vector<EnvironmentChange>& changes) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable(*entry);
    const std::string name = variable.substr(0, variable.find('='));
    bool changed = false;
    for (const auto& change : changes) changed = changed || change.first == name;
    if (!changed) result.push_back(variable);
  }
  for (const auto& change : changes) {
    if (change.second) result.push_back(change.first + "=" + *change.second);
  }
  return result;
}

}  // namespace

ProgramRun::~ProgramRun() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  if (!outputPath_.empty()) unlink(outputPath_.c_str());
  if (!errorPath_.empty()) unlink(errorPath_.c_str());
}

bool ProgramRun::start(const std::string& program, const std::string& workingDirectory,
                       const std::vector<EnvironmentChange>& environment) {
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
  char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};

  pid_ = fork();
  if (pid_ == 0) {
    const int output = open(outputPath_.c_str(), O_WRONLY | O_TRUNC);
    const int errors = open(errorPath_.c_str(), O_WRONLY | O_TRUNC);
    if (output < 0 || errors < 0 || dup2(output, STDOUT_FILENO) < 0 || dup2(errors, STDERR_FILENO) < 0 ||
        chdir(workingDirectory.c_str()) != 0) {
      _exit(126);
    }
    execve(program.c_str(), argv, envp.data());
    _exit(127);
  }
  if (pid_ < 0) {
    error_ = std::string("fork: ") + std::strerror(errno);
    return false;
  }
  return true;
}

bool ProgramRun::sendSignal(int signalNumber) { return pid_ > 0 && kill(pid_, signalNumber) == 0; }

std::optional<ProgramExit> ProgramRun::waitForExit(int timeoutMs) {
  if (pid_ <= 0) return std::nullopt;
  int status = 0;
  if (!waitUntil([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, timeoutMs)) return std::nullopt;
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
