// A private X server for tests: Xvfb on a free display number (chosen by the server itself
// through -displayfd), stopped when the object goes away.
#pragma once

#include <sys/types.h>

#include <string>

namespace tavrin::test {

struct XvfbOptions {
  // False: the server has only its built-in fonts (-fp built-ins), as on a machine without
  // xfonts-base, where programs that draw with X core fonts cannot open one.
  bool coreFonts = true;
};

class Xvfb {
 public:
  Xvfb() = default;
  ~Xvfb();
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  // Starts the server at width x height x 24. False (with `error()` set) when it cannot.
  bool start(int width, int height, const XvfbOptions& options = {});
  void stop();
  // Ends the server at once with SIGKILL, as a crash of the X server would.
  void crash();

  // ":N" once started.
  const std::string& display() const { return display_; }
  const std::string& error() const { return error_; }

 private:
  void end(int signalNumber);

  pid_t pid_ = -1;
  std::string display_;
  std::string error_;
};

}  // namespace tavrin::test
