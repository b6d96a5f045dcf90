// A Windows program written by others, as its user meets it: the GUI library's Direct3D 10
// example shows its "Hello, world!" window and the demo window over its clear colour, and
// answers the mouse and keyboard as on Windows. Each test runs the program afresh in an empty
// working directory of its own, where the library keeps its window layout (imgui.ini).
//
// Places are client coordinates of the library's default layout: "Hello, world!" at (60, 60),
// the demo window at (650, 20), 19-pixel rows (13-pixel font, 3-pixel frame padding), items
// 4 pixels apart, content 8 pixels inside a window.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ios>
#include <string>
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
const char* const title = "Dear ImGui DirectX10 Example";

// The example's clear colour and the dark style's colours, as the screen shows them.
constexpr std::uint32_t clearColour = 0x738C99;
constexpr std::uint32_t activeTitle = 0x294A7A;
constexpr std::uint32_t inactiveTitle = 0x0A0A0A;
constexpr std::uint32_t checkMark = 0x4296FA;
constexpr std::uint32_t windowBackground = 0x151617;
constexpr std::uint32_t header = 0x223D5D;

struct Point {
  int x;
  int y;
};
constexpr Point helloTitle{200, 69};
constexpr Point demoWindowBox{68, 104};  // the checkboxes' top-left corners
constexpr Point anotherWindowBox{68, 127};
constexpr int checkboxSize = 19;
constexpr Point demoTitle{900, 29};
constexpr Point helpHeader{900, 96};
constexpr Point widgetsHeader{900, 165};
constexpr Point basicNode{690, 186};
constexpr Point filteringHeader{900, 257};  // rows 248 to 266

struct Region {
  int x, y, width, height;
};

class ImguiExample : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/imgui-example-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
    ASSERT_TRUE(run_.startDisplay(1600, 1000)) << run_.error();
    ASSERT_TRUE(run_.startProgram(IMGUI_PROGRAM, directory_)) << run_.error();
    window_ = run_.session().waitForWindow(title, timeoutMs);
    ASSERT_NE(window_, 0u) << "no window titled " << title << "; stderr: " << run_.program().standardError();
    ASSERT_TRUE(run_.session().geometry(window_, geometry_));
    run_.session().focus(window_);
    ASSERT_TRUE(showsSoon([&] { return at(10, 10) == clearColour && at(helloTitle) == activeTitle; }))
        << "the first frame did not show; stderr: " << run_.program().standardError();
  }

  // The program may still write its layout as it ends; the folder goes once nothing can.
  void TearDown() override { std::filesystem::remove_all(directory_); }

  std::uint32_t at(int x, int y) { return screen_.pixel(geometry_.x + x, geometry_.y + y); }
  std::uint32_t at(Point point) { return at(point.x, point.y); }

  // Waits until `seen` holds on a new screenshot each time.
  template <typename Condition>
  bool showsSoon(Condition seen) {
    return tavrin::test::waitUntil(
        [&] {
          screen_ = run_.session().captureScreen();
          return seen();
        },
        timeoutMs);
  }

  long pixelsOf(std::uint32_t colour, Region region) {
    long count = 0;
    for (int y = region.y; y < region.y + region.height; ++y) {
      for (int x = region.x; x < region.x + region.width; ++x) count += at(x, y) == colour;
    }
    return count;
  }

  Screenshot take() { return screen_ = run_.session().captureScreen(); }

  long differences(const Screenshot& before, Region region) {
    long count = 0;
    for (int y = region.y; y < region.y + region.height; ++y) {
      for (int x = region.x; x < region.x + region.width; ++x) {
        count += before.pixel(geometry_.x + x, geometry_.y + y) != at(x, y);
      }
    }
    return count;
  }

  // A user's hand is slower than a frame: the library sees the pointer arrive, the button go
  // down and come up in frames of their own.
  static void pause() { std::this_thread::sleep_for(std::chrono::milliseconds(150)); }

  void moveTo(Point point) {
    run_.session().movePointer(geometry_.x + point.x, geometry_.y + point.y);
    pause();
  }

  void click(Point point) {
    moveTo(point);
    run_.session().setButton(1, true);
    pause();
    run_.session().setButton(1, false);
    pause();
  }

  void drag(Point from, Point to) {
    moveTo(from);
    run_.session().setButton(1, true);
    pause();
    constexpr int steps = 10;
    for (int step = 1; step <= steps; ++step) {
      run_.session().movePointer(geometry_.x + from.x + (to.x - from.x) * step / steps,
                                 geometry_.y + from.y + (to.y - from.y) * step / steps);
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    pause();
    run_.session().setButton(1, false);
    pause();
  }

  ProgramOnDisplay run_;
  std::string directory_;
  XWindow window_ = 0;
  WindowGeometry geometry_;
  Screenshot screen_;
};

TEST_F(ImguiExample, ShowsBothWindowsInTheDarkStyleOverTheClearColour) {
  // 1280x800 less the overlapped window's frame and caption.
  EXPECT_EQ(geometry_.width, 1280 - 2 * 8);
  EXPECT_EQ(geometry_.height, 800 - 31 - 8);
  const struct {
    const char* place;
    Point point;
    std::uint32_t colour;
  } expected[] = {
      {"the desktop's corner", {5, geometry_.height - 5}, clearColour},
      {"the focused window's title bar", helloTitle, activeTitle},
      {"the demo window's title bar", demoTitle, inactiveTitle},
      {"the demo window's empty lower half", {900, 600}, windowBackground},
      {"between the windows", {500, 400}, clearColour},
  };
  for (const auto& place : expected) EXPECT_EQ(at(place.point), place.colour) << place.place;
  EXPECT_GT(pixelsOf(checkMark, {demoWindowBox.x, demoWindowBox.y, checkboxSize, checkboxSize}), 10)
      << "the Demo Window box is ticked";
  EXPECT_EQ(pixelsOf(checkMark, {anotherWindowBox.x, anotherWindowBox.y, checkboxSize, checkboxSize}), 0);
}

TEST_F(ImguiExample, AClickOnACheckboxTogglesItAndWhatItShows) {
  const Region box{demoWindowBox.x, demoWindowBox.y, checkboxSize, checkboxSize};
  const Point boxCentre{box.x + checkboxSize / 2, box.y + checkboxSize / 2};
  click(boxCentre);
  EXPECT_TRUE(showsSoon([&] { return pixelsOf(checkMark, box) == 0 && at(demoTitle) == clearColour; }))
      << "the box was not cleared, or the demo window still shows";
  click(boxCentre);
  EXPECT_TRUE(showsSoon([&] { return pixelsOf(checkMark, box) > 10 && at(900, 600) == windowBackground; }))
      << "the box was not ticked again, or the demo window did not come back";
}

TEST_F(ImguiExample, DraggingATitleBarMovesTheWindow) {
  drag(helloTitle, {helloTitle.x + 100, helloTitle.y + 300});
  EXPECT_TRUE(showsSoon([&] { return at(helloTitle.x + 100, helloTitle.y + 300) == activeTitle; }))
      << "the title bar is not where it was dragged to";
  EXPECT_EQ(at(helloTitle), clearColour) << "the window is still where it was";
}

TEST_F(ImguiExample, TextTypedIntoAFieldAppearsThere) {
  click(filteringHeader);
  // The section opens with five lines of help under its header, then the filter's field.
  const Region field{658, filteringHeader.y + 10 + 4 + 5 * 13 + 4, 378, 19};
  ASSERT_TRUE(showsSoon([&] { return pixelsOf(windowBackground, {662, 270, 480, 100}) < 48000; }))
      << "the section did not open";
  const Screenshot before = take();
  click({field.x + 20, field.y + field.height / 2});
  run_.session().pressKeys({"w"});
  run_.session().pressKeys({"i"});
  run_.session().pressKeys({"n"});
  EXPECT_TRUE(showsSoon([&] { return differences(before, field) > 30; })) << "no text appeared in the field";
  // The filter takes the text: no line of the list below it has "win" in it.
  const Region list{658, field.y + field.height, 378, 8 * 15};
  EXPECT_TRUE(showsSoon([&] { return pixelsOf(windowBackground, list) == list.width * list.height - 378 * 19; }))
      << "the list was not filtered";
}

TEST_F(ImguiExample, TheWheelScrollsTheDemoWindow) {
  // The basic widgets under the widgets' header are more than the window holds.
  click(widgetsHeader);
  ASSERT_TRUE(showsSoon([&] { return at(basicNode) != windowBackground; })) << "the widgets did not open";
  click(basicNode);
  ASSERT_TRUE(showsSoon([&] { return at(900, 600) != windowBackground; })) << "the basic widgets did not open";
  moveTo({900, 400});
  const Screenshot before = take();
  ASSERT_EQ(at(helpHeader), header);
  for (int notch = 0; notch < 3; ++notch) {
    run_.session().setButton(5, true);
    run_.session().setButton(5, false);
  }
  // Turned towards the user, the wheel brings later content up: the first header leaves.
  EXPECT_TRUE(showsSoon([&] { return at(helpHeader) != header; })) << "the content did not scroll";
  EXPECT_GT(differences(before, {660, 60, 540, 620}), 1000);
  EXPECT_EQ(at(demoTitle), activeTitle) << "the window itself stays";
}

TEST_F(ImguiExample, ResizingTheWindowLaysTheInterfaceOutAtTheNewSize) {
  run_.session().resizeWindow(window_, 1440, 840);
  // Drawn at the new size, not the old picture stretched: the clear colour reaches the new
  // corner and the title bars keep their pixels. A frame caught while the buffers change
  // size may show neither.
  EXPECT_TRUE(showsSoon([&] {
    return at(1440 - 5, 840 - 5) == clearColour && at(helloTitle.x, 60 + 18) == activeTitle &&
           at(helloTitle.x, 60 + 19 + 1) == windowBackground && at(demoTitle) == inactiveTitle;
  })) << "corner " << std::hex << at(1440 - 5, 840 - 5) << ", title bar " << at(helloTitle.x, 60 + 18)
      << ", below it " << at(helloTitle.x, 60 + 19 + 1) << ", demo title bar " << at(demoTitle);
}

TEST_F(ImguiExample, ACloseRequestEndsItWithExitCodeZero) {
  ASSERT_TRUE(run_.session().requestClose(window_));
  const auto exit = run_.program().waitForExit(timeoutMs);
  ASSERT_TRUE(exit.has_value()) << "the program did not end";
  EXPECT_TRUE(exit->exited) << "killed by signal " << exit->signal;
  EXPECT_EQ(exit->exitCode, 0) << run_.program().standardError();
  EXPECT_EQ(run_.session().findWindow(title), 0u) << "the window is gone";
}

}  // namespace
