// The sprites example as a user meets it: a 640x480 window of dark blue with four coloured
// squares circling its centre and a frame counter in white at the top left that counts up,
// until Escape ends it with exit code 0.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "ProgramOnDisplay.h"
#include "Wait.h"

namespace {

using tavrin::test::ProgramOnDisplay;
using tavrin::test::Screenshot;
using tavrin::test::WindowGeometry;
using tavrin::test::XWindow;

constexpr int timeoutMs = 30000;
constexpr std::uint32_t squareColours[] = {0xFF0000, 0x00FF00, 0xFFFF00, 0xFF00FF};
constexpr std::uint32_t background = 0x000040;
constexpr std::uint32_t white = 0xFFFFFF;

bool near(std::uint32_t seen, std::uint32_t expected) {
  for (int shift : {16, 8, 0}) {
    const int difference = static_cast<int>((seen >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(difference) > 2) return false;
  }
  return true;
}

struct Region {
  int left, top, right, bottom;
};

long count(const Screenshot& screen, const WindowGeometry& window, const Region& region, std::uint32_t colour) {
  long matches = 0;
  for (int y = region.top; y < region.bottom; ++y)
    for (int x = region.left; x < region.right; ++x) matches += near(screen.pixel(window.x + x, window.y + y), colour);
  return matches;
}

TEST(SpritesExample, ShowsCirclingSquaresAndACountingFrameCounterUntilEscape) {
  ProgramOnDisplay run;
  ASSERT_TRUE(run.startDisplay(1024, 768)) << run.error();
  ASSERT_TRUE(run.startProgram(SPRITES_PROGRAM, SPRITES_DIRECTORY)) << run.error();
  const XWindow window = run.session().waitForWindow("Sprites", timeoutMs);
  ASSERT_NE(window, 0u) << "no window titled Sprites; stderr: " << run.program().standardError();
  WindowGeometry geometry;
  ASSERT_TRUE(run.session().geometry(window, geometry));
  // The X window is the client area: the 640x480 window less its caption and fixed frame.
  ASSERT_EQ(geometry.width, 640 - 2 * 3);
  ASSERT_EQ(geometry.height, 480 - 26 - 3);
  const Region whole{0, 0, geometry.width, geometry.height};
  const Region counter{0, 0, 240, 50};

  ASSERT_TRUE(tavrin::test::waitUntil(
      [&] { return count(run.session().captureScreen(), geometry, counter, white) > 50; }, timeoutMs))
      << "no frame counter in the top-left corner; stderr: " << run.program().standardError();

  const Screenshot first = run.session().captureScreen();
  EXPECT_GT(count(first, geometry, whole, background), geometry.width * geometry.height / 2);
  // Each square is 64 pixels a side less its border and the edges a turn blends.
  for (std::uint32_t colour : squareColours) EXPECT_GT(count(first, geometry, whole, colour), 2000) << colour;
  // The counter is the only white outside the squares' borders: the top-left corner holds it.
  EXPECT_GT(count(first, geometry, counter, white), 100);

  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  const Screenshot second = run.session().captureScreen();
  long counterChanged = 0, changed = 0;
  for (int y = 0; y < geometry.height; ++y) {
    for (int x = 0; x < geometry.width; ++x) {
      const bool differs = first.pixel(geometry.x + x, geometry.y + y) != second.pixel(geometry.x + x, geometry.y + y);
      changed += differs;
      counterChanged += differs && x < counter.right && y < counter.bottom;
    }
  }
  EXPECT_GT(counterChanged, 10) << "the frame counter did not count";
  EXPECT_GT(changed, 1000) << "the squares did not move";

  run.session().pressKeys({"Escape"});
  const auto exit = run.program().waitForExit(timeoutMs);
  ASSERT_TRUE(exit.has_value()) << "the program did not end";
  EXPECT_TRUE(exit->exited) << "killed by signal " << exit->signal;
  EXPECT_EQ(exit->exitCode, 0) << run.program().standardError();
}

}  // namespace
