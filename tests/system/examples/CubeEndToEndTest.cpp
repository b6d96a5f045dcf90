// The cube example as a user meets it: a 640x480 window showing a cube over black, each
// visible face flat in its own colour, turning from frame to frame, until Escape or a close
// request ends it with exit code 0. CUBE_PROGRAM and CUBE_DIRECTORY in the environment name
// another build of it (the package test's).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "ProgramOnDisplay.h"
#include "Wait.h"

namespace {

using tavrin::test::ProgramExit;
using tavrin::test::ProgramOnDisplay;
using tavrin::test::Screenshot;
using tavrin::test::WindowGeometry;
using tavrin::test::XWindow;

constexpr int timeoutMs = 30000;

std::string fromEnvironment(const char* name, const char* otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : otherwise;
}
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t top = 0x0000FF;
constexpr std::uint32_t bottom = 0xFFFF00;
constexpr std::uint32_t faceColours[] = {0xFF0000, 0x00FFFF, 0x00FF00, 0xFF00FF, top, bottom};
// Colours are written as they are; the tolerance only allows for rounding.
constexpr int tolerance = 2;

bool near(std::uint32_t seen, std::uint32_t expected) {
  for (int shift : {16, 8, 0}) {
    const int difference = static_cast<int>((seen >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(difference) > tolerance) return false;
  }
  return true;
}

// The face colour `colour` is, or black when it is none of them.
std::uint32_t faceColourOf(std::uint32_t colour) {
  for (std::uint32_t face : faceColours) {
    if (near(colour, face)) return face;
  }
  return black;
}

std::string hex(std::uint32_t colour) {
  char text[12];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour));
  return text;
}

// A screenshot's pixels inside the window, (0, 0) at the window's top-left corner.
struct WindowPixels {
  const Screenshot& screen;
  const WindowGeometry& window;
  std::uint32_t operator()(int x, int y) const { return screen.pixel(window.x + x, window.y + y); }
};

struct Ending {
  const char* name;
  void (*end)(ProgramOnDisplay& run, XWindow window);
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class CubeExample : public testing::TestWithParam<Ending> {};

TEST_P(CubeExample, ShowsASpinningCubeWithAColourPerFaceOnBlackUntilTheUserEndsIt) {
  ProgramOnDisplay run;
  ASSERT_TRUE(run.startDisplay(1024, 768)) << run.error();
  ASSERT_TRUE(run.startProgram(fromEnvironment("CUBE_PROGRAM", CUBE_PROGRAM), fromEnvironment("CUBE_DIRECTORY", CUBE_DIRECTORY)))
      << run.error();
  const XWindow window = run.session().waitForWindow("Cube", timeoutMs);
  ASSERT_NE(window, 0u) << "no window titled Cube; stderr: " << run.program().standardError();
  WindowGeometry geometry;
  ASSERT_TRUE(run.session().geometry(window, geometry));
  // The X window is the client area: the 640x480 window less its caption and fixed frame.
  ASSERT_EQ(geometry.width, 640 - 2 * 3);
  ASSERT_EQ(geometry.height, 480 - 26 - 3);
  const int centreX = geometry.width / 2;
  const int centreY = geometry.height / 2;

  // The window shows before its first frame does.
  ASSERT_TRUE(tavrin::test::waitUntil(
      [&] {
        const Screenshot screen = run.session().captureScreen();
        return faceColourOf(WindowPixels{screen, geometry}(centreX, centreY)) != black;
      },
      timeoutMs))
      << "no face of the cube reached the window's centre; stderr: " << run.program().standardError();

  const Screenshot first = run.session().captureScreen();
  const WindowPixels firstPixels{first, geometry};
  for (const auto& corner : {std::make_pair(0, 0), std::make_pair(geometry.width - 1, 0),
                             std::make_pair(0, geometry.height - 1),
                             std::make_pair(geometry.width - 1, geometry.height - 1)}) {
    EXPECT_EQ(hex(firstPixels(corner.first, corner.second)), hex(black))
        << "corner (" << corner.first << ", " << corner.second << ")";
  }
  // Flat faces and no blending: every pixel is the clear colour or one face's colour. Seen
  // from above and aside, the cube shows its top and a side, never its bottom (which would
  // show through were the front faces the ones culled).
  std::set<std::uint32_t> facesSeen;
  long strayPixels = 0;
  std::string firstStray;
  for (int y = 0; y < geometry.height; ++y) {
    for (int x = 0; x < geometry.width; ++x) {
      const std::uint32_t colour = firstPixels(x, y);
      const std::uint32_t face = faceColourOf(colour);
      if (face != black) facesSeen.insert(face);
      if (face == black && colour != black && strayPixels++ == 0) {
        firstStray = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + hex(colour);
      }
    }
  }
  EXPECT_EQ(strayPixels, 0) << "first: " << firstStray;
  EXPECT_GE(facesSeen.size(), 2u);
  EXPECT_EQ(facesSeen.count(top), 1u) << "the top face is not seen";
  EXPECT_EQ(facesSeen.count(bottom), 0u) << "the bottom face is seen";

  // Some frames later the cube has turned: its faces cover other pixels.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const Screenshot second = run.session().captureScreen();
  const WindowPixels secondPixels{second, geometry};
  long changed = 0;
  for (int y = 0; y < geometry.height; ++y) {
    for (int x = 0; x < geometry.width; ++x) changed += firstPixels(x, y) != secondPixels(x, y);
  }
  EXPECT_GT(changed, geometry.width * geometry.height / 100) << "the cube did not turn";
  EXPECT_EQ(hex(secondPixels(0, 0)), hex(black));

  GetParam().end(run, window);
  const auto exit = run.program().waitForExit(timeoutMs);
  ASSERT_TRUE(exit.has_value()) << "the program did not end";
  EXPECT_TRUE(exit->exited) << "killed by signal " << exit->signal;
  EXPECT_EQ(exit->exitCode, 0) << run.program().standardError();
  EXPECT_EQ(run.session().findWindow("Cube"), 0u) << "the window is gone";
}

INSTANTIATE_TEST_SUITE_P(
    Table, CubeExample,
    testing::Values(Ending{"EndedByEscape", [](ProgramOnDisplay& run, XWindow) { run.session().pressKeys({"Escape"}); }},
                    Ending{"EndedByACloseRequest",
                           [](ProgramOnDisplay& run, XWindow window) {
                             ASSERT_TRUE(run.session().requestClose(window));
                           }}),
    [](const testing::TestParamInfo<Ending>& ending) { return std::string(ending.param.name); });

}  // namespace
