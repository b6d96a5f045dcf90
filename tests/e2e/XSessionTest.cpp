// The end-to-end helpers themselves, against windows of known colour and title made here:
// later tests read the program's picture and find its message boxes through them.
// gtest before Xlib: Xlib's None macro would break gtest's own None.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <unistd.h>

#include "XSession.h"
#include "Xvfb.h"

namespace {

using tavrin::test::XSession;

class XSessionOnItsOwnDisplay : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.start(640, 480)) << server_.error();
    ASSERT_TRUE(session_.open(server_.display())) << session_.error();
    painter_ = XOpenDisplay(server_.display().c_str());
    ASSERT_NE(painter_, nullptr);
  }
  void TearDown() override {
    if (painter_ != nullptr) XCloseDisplay(painter_);
  }

  // A mapped, solid-coloured top-level window titled `title`.
  Window paint(const char* title, int x, int y, int width, int height, unsigned long rgb) {
    XSetWindowAttributes attributes{};
    attributes.background_pixel = rgb;  // TrueColor 24-bit: the pixel is the colour
    attributes.override_redirect = True;
    const Window window = XCreateWindow(painter_, DefaultRootWindow(painter_), x, y, width, height, 0, CopyFromParent,
                                        InputOutput, CopyFromParent, CWBackPixel | CWOverrideRedirect, &attributes);
    XStoreName(painter_, window, title);
    XMapWindow(painter_, window);
    XSync(painter_, False);
    return window;
  }

  tavrin::test::Xvfb server_;
  XSession session_;
  Display* painter_ = nullptr;
};

TEST_F(XSessionOnItsOwnDisplay, ReadsTheScreenPixelByPixel) {
  paint("Red", 100, 50, 64, 32, 0xFF0000);
  paint("Blue", 300, 200, 10, 10, 0x0000FF);
  ASSERT_NE(session_.waitForWindow("Blue", 10000), 0u);
  const tavrin::test::Screenshot screen = session_.captureScreen();
  ASSERT_EQ(screen.width(), 640);
  ASSERT_EQ(screen.height(), 480);
  EXPECT_EQ(screen.pixel(100, 50), 0xFF0000u);
  EXPECT_EQ(screen.pixel(163, 81), 0xFF0000u);
  EXPECT_NE(screen.pixel(164, 81), 0xFF0000u);
  EXPECT_NE(screen.pixel(99, 50), 0xFF0000u);
  EXPECT_EQ(screen.pixel(305, 205), 0x0000FFu);

  char path[] = "/tmp/screen-XXXXXX.png";
  const int fd = mkstemps(path, 4);
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_TRUE(screen.savePng(path));
  std::FILE* file = std::fopen(path, "rb");
  ASSERT_NE(file, nullptr);
  unsigned char signature[8] = {};
  EXPECT_EQ(std::fread(signature, 1, sizeof signature, file), sizeof signature);
  std::fclose(file);
  unlink(path);
  EXPECT_EQ(signature[1], 'P');
  EXPECT_EQ(signature[2], 'N');
  EXPECT_EQ(signature[3], 'G');
}

TEST_F(XSessionOnItsOwnDisplay, FindsWindowsByTitleWithTheirPlacement) {
  const Window window = paint("Missing Shader File", 20, 30, 200, 100, 0x00FF00);
  EXPECT_EQ(session_.waitForWindow("Missing Shader File", 10000), window);
  EXPECT_EQ(session_.findWindow("Missing Shader"), 0u) << "titles match whole";
  tavrin::test::WindowGeometry geometry;
  ASSERT_TRUE(session_.geometry(window, geometry));
  EXPECT_EQ(geometry.x, 20);
  EXPECT_EQ(geometry.y, 30);
  EXPECT_EQ(geometry.width, 200);
  EXPECT_EQ(geometry.height, 100);
  EXPECT_TRUE(geometry.viewable);
  EXPECT_FALSE(session_.asksForNoDecorations(window));
  EXPECT_EQ(session_.waitForWindow("Nobody", 100), 0u);
}

}  // namespace
