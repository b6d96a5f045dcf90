// Entry point of every gl test binary: the tests run against a private Xvfb of their own,
// whatever display the caller has. After gtest's own flags it takes the display's setup, so
// CTest can run one binary on several kinds of display:
//   --without-core-fonts                 the server has its built-in fonts only
//   --window-manager=openbox|xfwm4       a window manager runs on it (xfwm4 with its compositor)
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "WindowManager.h"
#include "Xvfb.h"

namespace {

constexpr const char* usage =
    "after gtest's flags this program takes --without-core-fonts and --window-manager=openbox|xfwm4";

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  tavrin::test::XvfbOptions serverOptions;
  std::optional<tavrin::test::WindowManagerKind> windowManagerKind;
  for (int index = 1; index < argc; ++index) {
    const std::string argument = argv[index];
    const std::string windowManagerFlag = "--window-manager=";
    if (argument == "--without-core-fonts") {
      serverOptions.coreFonts = false;
      continue;
    }
    if (argument.rfind(windowManagerFlag, 0) == 0) {
      windowManagerKind = tavrin::test::windowManagerNamed(argument.substr(windowManagerFlag.size()));
      if (windowManagerKind) continue;
    }
    std::fprintf(stderr, "unknown argument '%s': %s\n", argument.c_str(), usage);
    return 2;
  }

  tavrin::test::Xvfb server;
  if (!server.start(1920, 1080, serverOptions)) {
    std::fprintf(stderr, "cannot start Xvfb: %s\n", server.error().c_str());
    return 1;
  }
  tavrin::test::WindowManager windowManager;
  if (windowManagerKind && !windowManager.start(*windowManagerKind, server.display())) {
    std::fprintf(stderr, "cannot start the window manager: %s\n", windowManager.error().c_str());
    return 1;
  }
  std::fprintf(stderr, "display %s: %s, %s\n", server.display().c_str(),
               serverOptions.coreFonts ? "core fonts" : "built-in fonts only",
               windowManagerKind ? tavrin::test::windowManagerName(*windowManagerKind) : "no window manager");
  setenv("DISPLAY", server.display().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "x11", 1);
  return RUN_ALL_TESTS();
}
