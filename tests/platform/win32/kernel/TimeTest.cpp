#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

namespace {

TEST(Time, ThePerformanceCounterCountsNanosecondsAndTheTicksMilliseconds) {
  LARGE_INTEGER frequency;
  ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
  EXPECT_EQ(frequency.QuadPart, 1000000000);

  LARGE_INTEGER before, after;
  ASSERT_TRUE(QueryPerformanceCounter(&before));
  const ULONGLONG ticksBefore = GetTickCount64();
  const DWORD mmBefore = timeGetTime();
  Sleep(30);
  ASSERT_TRUE(QueryPerformanceCounter(&after));
  const ULONGLONG ticksAfter = GetTickCount64();
  const DWORD mmAfter = timeGetTime();

  // At least the time slept; the upper bounds only catch a wrong unit, not a slow machine.
  EXPECT_GE(after.QuadPart - before.QuadPart, 30000000);
  EXPECT_LT(after.QuadPart - before.QuadPart, 30000000000);
  EXPECT_GE(ticksAfter - ticksBefore, 29u);
  EXPECT_LT(ticksAfter - ticksBefore, 30000u);
  EXPECT_GE(mmAfter - mmBefore, 29u);
  EXPECT_EQ(static_cast<DWORD>(GetTickCount64()) - GetTickCount(), 0u);
}

TEST(Time, NullOutputsFail) {
  EXPECT_FALSE(QueryPerformanceCounter(nullptr));
  EXPECT_FALSE(QueryPerformanceFrequency(nullptr));
}

}  // namespace
