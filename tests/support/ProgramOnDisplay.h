// The built program running on a private display of its own, as end-to-end tests need it:
// an Xvfb (with a window manager when asked), the test's X connection to it, and the
// program started on it from a working directory. Everything is stopped when the object goes away.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "WindowManager.h"
#include "XSession.h"
#include "Xvfb.h"

namespace tavrin::test {

struct DisplayOptions {
  bool coreFonts = true;                           // false: the server has built-in fonts only
  std::optional<WindowManagerKind> windowManager;  // none: a bare server, as by default
};

class ProgramOnDisplay {
 public:
  // Starts the display (width x height x 24), with its window manager if one is asked for,
  // and connects to it.
  bool startDisplay(int width = 1920, int height = 1080, const DisplayOptions& options = {});
  // Starts `program` on the display with `arguments`; `environment` changes come on top of
  // the display's.
  bool startProgram(const std::string& program, const std::string& workingDirectory,
                    std::vector<EnvironmentChange> environment = {}, const std::vector<std::string>& arguments = {});
  const std::string& error() const { return error_; }

  // Answers the program's box titled `title` as a user at the keyboard would
  // (XSession::answerWithKey). Fails at once, saying why, when the program reports that it
  // could not show the box or ends without showing it, instead of waiting out `timeoutMs`.
  KeyAnswer answerBox(const std::string& title, const std::string& key, int timeoutMs);

  Xvfb& server() { return server_; }
  WindowManager& windowManager() { return windowManager_; }
  XSession& session() { return session_; }
  ProgramRun& program() { return program_; }

 private:
  Xvfb server_;
  WindowManager windowManager_;  // after the server: it ends first
  XSession session_;
  ProgramRun program_;
  std::string error_;
};

}  // namespace tavrin::test
