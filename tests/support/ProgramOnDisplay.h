// The built program running on a private display of its own, as end-to-end tests need it:
// an Xvfb, the test's X connection to it, and the program started on it from a working
// directory. Everything is stopped when the object goes away.
#pragma once

#include <string>
#include <vector>

#include "ProgramRun.h"
#include "XSession.h"
#include "Xvfb.h"

namespace tavrin::test {

class ProgramOnDisplay {
 public:
  // Starts the display (width x height x 24) and connects to it.
  bool startDisplay(int width = 1920, int height = 1080);
  // Starts `program` on the display; `environment` changes come on top of the display's.
  bool startProgram(const std::string& program, const std::string& workingDirectory,
                    std::vector<EnvironmentChange> environment = {});
  const std::string& error() const { return error_; }

  Xvfb& server() { return server_; }
  XSession& session() { return session_; }
  ProgramRun& program() { return program_; }

 private:
  Xvfb server_;
  XSession session_;
  ProgramRun program_;
  std::string error_;
};

}  // namespace tavrin::test
