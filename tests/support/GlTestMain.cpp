// Entry point of every gl test binary: the tests run against a private Xvfb of their own,
// whatever display the caller has.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "Xvfb.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  tavrin::test::Xvfb server;
  if (!server.start(1920, 1080)) {
    std::fprintf(stderr, "cannot start Xvfb: %s\n", server.error().c_str());
    return 1;
  }
  setenv("DISPLAY", server.display().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "x11", 1);
  return RUN_ALL_TESTS();
}
