#include "ProgramOnDisplay.h"

#include <algorithm>
#include <chrono>

#include "Wait.h"

namespace tavrin::test {
namespace {

// The line the layer writes when neither SDL's box nor its own could be shown.
std::string noBoxLine(const std::string& errors, const std::string& title) {
  const std::size_t at = errors.find(": the message box \"" + title + "\" could not be shown");
  if (at == std::string::npos) return {};
  const std::size_t start = errors.rfind('\n', at);
  const std::size_t begin = start == std::string::npos ? 0 : start + 1;
  return errors.substr(begin, errors.find('\n', at) - begin);
}

}  // namespace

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
                                    std::vector<EnvironmentChange> environment,
                                    const std::vector<std::string>& arguments) {
  // The program sees only this display, and through X11.
  environment.insert(environment.begin(), {{"DISPLAY", server_.display()},
                                           {"WAYLAND_DISPLAY", std::nullopt},
                                           {"SDL_VIDEODRIVER", std::string("x11")}});
  if (!program_.start(program, workingDirectory, environment, arguments)) {
    error_ = program_.error();
    return false;
  }
  return true;
}

KeyAnswer ProgramOnDisplay::answerBox(const std::string& title, const std::string& key, int timeoutMs) {
  const auto start = std::chrono::steady_clock::now();
  std::string failure;
  const bool shown = waitUntil(
      [&] {
        if (session_.waitForWindow(title, 0) != 0) return true;
        const std::string line = noBoxLine(program_.standardError(), title);
        if (!line.empty()) failure = "the program could not show it: " + line;
        if (failure.empty() && program_.hasEnded()) failure = "the program ended first";
        return !failure.empty();
      },
      timeoutMs);
  if (!shown) failure = "no window titled '" + title + "' showed within " + std::to_string(timeoutMs) + " ms";
  if (!failure.empty()) return {false, "box '" + title + "': " + failure + "; stderr: " + program_.standardError()};
  const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  return session_.answerWithKey(title, key, std::max(0, timeoutMs - static_cast<int>(spent.count())));
}

}  // namespace tavrin::test
