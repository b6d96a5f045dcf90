#include "ProgramOnDisplay.h"

namespace tavrin::test {

bool ProgramOnDisplay::startDisplay(int width, int height, const DisplayOptions& options) {
  XvfbOptions serverOptions;
  serverOptions.coreFonts = options.coreFonts;
  if (!server_.start(width, height, serverOptions)) {
    error_ = server_.error();
    return false;
  }
  if (options.windowManager && !windowManager_.start(*options.windowManager, server_.display())) {
    error_ = windowManager_.error();
    return false;
  }
  if (!session_.open(server_.display())) {
    error_ = session_.error();
    return false;
  }
  return true;
}

bool ProgramOnDisplay::startProgram(const std::string& program, const std::string& workingDirectory,
                                    std::vector<EnvironmentChange> environment) {
  // The program sees only this display, and through X11.
  environment.insert(environment.begin(), {{"DISPLAY", server_.display()},
                                           {"WAYLAND_DISPLAY", std::nullopt},
                                           {"SDL_VIDEODRIVER", std::string("x11")}});
  if (!program_.start(program, workingDirectory, environment)) {
    error_ = program_.error();
    return false;
  }
  return true;
}

}  // namespace tavrin::test
