#include <windows.h>
#include <shellscalingapi.h>

#include <gtest/gtest.h>

#include <thread>

#include "WindowFixture.h"

namespace {

using DpiAwareness = tavrin::test::RecordingWindows;

// Every display is at 96 DPI; awareness is remembered, set once for the process, and each
// thread's context follows the process's until the thread sets its own.
TEST_F(DpiAwareness, IsSetOnceAndEveryDisplayIsAt96Dpi) {
  PROCESS_DPI_AWARENESS awareness = PROCESS_PER_MONITOR_DPI_AWARE;
  ASSERT_EQ(GetProcessDpiAwareness(nullptr, &awareness), S_OK);
  EXPECT_EQ(awareness, PROCESS_DPI_UNAWARE);
  EXPECT_FALSE(IsProcessDPIAware());
  EXPECT_EQ(GetThreadDpiAwarenessContext(), DPI_AWARENESS_CONTEXT_UNAWARE);

  EXPECT_EQ(SetProcessDpiAwareness(static_cast<PROCESS_DPI_AWARENESS>(3)), E_INVALIDARG);
  EXPECT_EQ(SetProcessDpiAwareness(PROCESS_PER_MONITOR_DPI_AWARE), S_OK);
  EXPECT_EQ(SetProcessDpiAwareness(PROCESS_SYSTEM_DPI_AWARE), E_ACCESSDENIED);
  EXPECT_TRUE(SetProcessDPIAware());
  ASSERT_EQ(GetProcessDpiAwareness(nullptr, &awareness), S_OK);
  EXPECT_EQ(awareness, PROCESS_PER_MONITOR_DPI_AWARE);
  EXPECT_TRUE(IsProcessDPIAware());

  EXPECT_EQ(SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2),
            DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
  EXPECT_EQ(GetThreadDpiAwarenessContext(), DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  std::thread([] { EXPECT_EQ(GetThreadDpiAwarenessContext(), DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE); }).join();
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(SetThreadDpiAwarenessContext(reinterpret_cast<DPI_AWARENESS_CONTEXT>(-6)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(SetThreadDpiAwarenessContext(nullptr), nullptr);

  const HWND window = createShown();
  EXPECT_EQ(GetDpiForWindow(window), 96u);
  EXPECT_EQ(GetDpiForWindow(nullptr), 0u);
  EXPECT_EQ(GetDpiForSystem(), 96u);
  UINT x = 0;
  UINT y = 0;
  const HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
  for (MONITOR_DPI_TYPE type : {MDT_EFFECTIVE_DPI, MDT_ANGULAR_DPI, MDT_RAW_DPI}) {
    x = y = 0;
    ASSERT_EQ(GetDpiForMonitor(monitor, type, &x, &y), S_OK);
    EXPECT_EQ(x, 96u);
    EXPECT_EQ(y, 96u);
  }
  EXPECT_EQ(GetDpiForMonitor(nullptr, MDT_DEFAULT, &x, &y), E_INVALIDARG);
  EXPECT_EQ(GetDpiForMonitor(monitor, static_cast<MONITOR_DPI_TYPE>(3), &x, &y), E_INVALIDARG);
  EXPECT_EQ(GetDpiForMonitor(monitor, MDT_DEFAULT, nullptr, &y), E_INVALIDARG);
}

}  // namespace
