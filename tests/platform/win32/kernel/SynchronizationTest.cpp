#include <windows.h>

#include <gtest/gtest.h>

#include "CaseName.h"

#include <vector>

namespace {

// Handles closed at the end of a test, whatever it asserted.
class Handles : public testing::Test {
 protected:
  void TearDown() override {
    for (HANDLE handle : handles_) EXPECT_TRUE(CloseHandle(handle));
  }
  HANDLE keep(HANDLE handle) {
    EXPECT_NE(handle, nullptr);
    handles_.push_back(handle);
    return handle;
  }

 private:
  std::vector<HANDLE> handles_;
};

struct EventCase {
  const char* name;
  BOOL manualReset;
  DWORD secondWait;  // after one wait was satisfied
};

class Events : public Handles, public testing::WithParamInterface<EventCase> {};

TEST_P(Events, ASetEventStaysSetOnlyWhenResetByHand) {
  const HANDLE event = keep(CreateEventW(nullptr, GetParam().manualReset, FALSE, nullptr));
  EXPECT_EQ(WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  ASSERT_TRUE(SetEvent(event));
  EXPECT_EQ(WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_OBJECT_0));
  EXPECT_EQ(WaitForSingleObject(event, 0), GetParam().secondWait);
  ASSERT_TRUE(ResetEvent(event));
  EXPECT_EQ(WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_TIMEOUT));
}

INSTANTIATE_TEST_SUITE_P(Table, Events,
                         testing::Values(EventCase{"ManualReset", TRUE, WAIT_OBJECT_0},
                                         EventCase{"AutoReset", FALSE, WAIT_TIMEOUT}),
                         tavrin::test::caseName<EventCase>);

using Waits = Handles;

TEST_F(Waits, AWaitTimesOutAfterItsTimeAndNotBefore) {
  const HANDLE event = keep(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  const ULONGLONG start = GetTickCount64();
  EXPECT_EQ(WaitForSingleObject(event, 50), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_GE(GetTickCount64() - start, 49u);
}

TEST_F(Waits, WaitingForAnyGivesTheFirstSignaledAndForAllNeedsEveryOne) {
  const HANDLE events[3] = {keep(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
                            keep(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
                            keep(CreateEventW(nullptr, TRUE, FALSE, nullptr))};
  SetEvent(events[2]);
  SetEvent(events[1]);
  EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), static_cast<DWORD>(WAIT_OBJECT_0 + 1));
  EXPECT_EQ(WaitForMultipleObjects(3, events, TRUE, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  SetEvent(events[0]);
  EXPECT_EQ(WaitForMultipleObjects(3, events, TRUE, 0), static_cast<DWORD>(WAIT_OBJECT_0));
}

TEST_F(Waits, AWaitForAllTakesNothingUntilItCanTakeEverything) {
  const HANDLE semaphore = keep(CreateSemaphoreW(nullptr, 1, 1, nullptr));
  const HANDLE unset = keep(CreateEventW(nullptr, FALSE, FALSE, nullptr));
  const HANDLE both[2] = {semaphore, unset};
  EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 10), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_EQ(WaitForSingleObject(semaphore, 0), static_cast<DWORD>(WAIT_OBJECT_0));
}

DWORD WINAPI setAfterAWhile(LPVOID event) {
  Sleep(20);
  SetEvent(static_cast<HANDLE>(event));
  return 7;
}

TEST_F(Waits, AnotherThreadsSignalEndsAnInfiniteWaitAndTheThreadIsSignaledWhenItEnds) {
  const HANDLE event = keep(CreateEventW(nullptr, FALSE, FALSE, nullptr));
  DWORD id = 0;
  const HANDLE thread = keep(CreateThread(nullptr, 0, setAfterAWhile, event, 0, &id));
  EXPECT_NE(id, 0u);
  EXPECT_NE(id, GetCurrentThreadId());
  EXPECT_EQ(WaitForSingleObject(event, INFINITE), static_cast<DWORD>(WAIT_OBJECT_0));
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), static_cast<DWORD>(WAIT_OBJECT_0));
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 7u);
}

TEST_F(Waits, ASuspendedThreadRunsOnlyWhenResumed) {
  const HANDLE event = keep(CreateEventW(nullptr, FALSE, FALSE, nullptr));
  const HANDLE thread = keep(CreateThread(nullptr, 0, setAfterAWhile, event, CREATE_SUSPENDED, nullptr));
  EXPECT_EQ(WaitForSingleObject(event, 60), static_cast<DWORD>(WAIT_TIMEOUT));
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, static_cast<DWORD>(STILL_ACTIVE));
  EXPECT_EQ(ResumeThread(thread), 1u);
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), static_cast<DWORD>(WAIT_OBJECT_0));
}

TEST_F(Waits, BadHandlesAndCountsFailWithTheDocumentedErrors) {
  const HANDLE event = keep(CreateEventW(nullptr, TRUE, TRUE, nullptr));
  const HANDLE made = reinterpret_cast<HANDLE>(0x12345678);
  EXPECT_EQ(WaitForSingleObject(made, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(WaitForSingleObject(INVALID_HANDLE_VALUE, 0), WAIT_FAILED);
  EXPECT_EQ(WaitForMultipleObjects(0, &event, FALSE, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(WaitForMultipleObjects(MAXIMUM_WAIT_OBJECTS + 1, &event, FALSE, 0), WAIT_FAILED);
  EXPECT_EQ(WaitForMultipleObjects(1, nullptr, FALSE, 0), WAIT_FAILED);
  const HANDLE twice[2] = {event, event};
  EXPECT_EQ(WaitForMultipleObjects(2, twice, TRUE, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_FALSE(SetEvent(made));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_FALSE(ReleaseMutex(event));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_FALSE(CloseHandle(made));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(ClosedHandles, AClosedHandleNamesNothingAgain) {
  const HANDLE event = CreateEventW(nullptr, TRUE, TRUE, nullptr);
  ASSERT_TRUE(CloseHandle(event));
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_FAILED);
  EXPECT_FALSE(CloseHandle(event));
  EXPECT_NE(CreateEventW(nullptr, TRUE, TRUE, nullptr), event);
}

DWORD WINAPI tryToTake(LPVOID mutex) { return WaitForSingleObject(static_cast<HANDLE>(mutex), 0); }

DWORD waitOnAnotherThread(HANDLE object) {
  const HANDLE thread = CreateThread(nullptr, 0, tryToTake, object, 0, nullptr);
  WaitForSingleObject(thread, INFINITE);
  DWORD result = 0;
  GetExitCodeThread(thread, &result);
  CloseHandle(thread);
  return result;
}

using Mutexes = Handles;

TEST_F(Mutexes, TheOwnerTakesItAgainAndOthersWaitUntilEveryTakeIsReleased) {
  const HANDLE mutex = keep(CreateMutexW(nullptr, TRUE, nullptr));
  EXPECT_EQ(WaitForSingleObject(mutex, 0), static_cast<DWORD>(WAIT_OBJECT_0));
  EXPECT_EQ(waitOnAnotherThread(mutex), static_cast<DWORD>(WAIT_TIMEOUT));
  ASSERT_TRUE(ReleaseMutex(mutex));
  EXPECT_EQ(waitOnAnotherThread(mutex), static_cast<DWORD>(WAIT_TIMEOUT));
  ASSERT_TRUE(ReleaseMutex(mutex));
  EXPECT_FALSE(ReleaseMutex(mutex));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_OWNER));
}

TEST_F(Mutexes, SemaphoresCountBetweenZeroAndTheirMaximum) {
  const HANDLE semaphore = keep(CreateSemaphoreA(nullptr, 1, 2, nullptr));
  LONG previous = -1;
  ASSERT_TRUE(ReleaseSemaphore(semaphore, 1, &previous));
  EXPECT_EQ(previous, 1);
  EXPECT_FALSE(ReleaseSemaphore(semaphore, 1, &previous));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TOO_MANY_POSTS));
  EXPECT_EQ(WaitForSingleObject(semaphore, 0), static_cast<DWORD>(WAIT_OBJECT_0));
  EXPECT_EQ(WaitForSingleObject(semaphore, 0), static_cast<DWORD>(WAIT_OBJECT_0));
  EXPECT_EQ(WaitForSingleObject(semaphore, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_FALSE(ReleaseSemaphore(semaphore, 0, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(CreateSemaphoreW(nullptr, 3, 2, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

struct Shared {
  CRITICAL_SECTION section;
  long plain = 0;      // guarded by the critical section
  LONG counted = 0;    // changed only through Interlocked calls
};

DWORD WINAPI addMany(LPVOID data) {
  auto* shared = static_cast<Shared*>(data);
  for (int step = 0; step < 20000; ++step) {
    EnterCriticalSection(&shared->section);
    EnterCriticalSection(&shared->section);
    ++shared->plain;
    LeaveCriticalSection(&shared->section);
    LeaveCriticalSection(&shared->section);
    InterlockedIncrement(&shared->counted);
    InterlockedAdd(&shared->counted, 2);
    InterlockedDecrement(&shared->counted);
  }
  return 0;
}

TEST_F(Mutexes, CriticalSectionsAndInterlockedCallsKeepCountsExactAcrossThreads) {
  Shared shared;
  InitializeCriticalSection(&shared.section);
  HANDLE threads[4];
  for (HANDLE& thread : threads) thread = keep(CreateThread(nullptr, 0, addMany, &shared, 0, nullptr));
  ASSERT_EQ(WaitForMultipleObjects(4, threads, TRUE, INFINITE), static_cast<DWORD>(WAIT_OBJECT_0));
  EXPECT_EQ(shared.plain, 80000);
  EXPECT_EQ(shared.counted, 160000);
  EXPECT_TRUE(TryEnterCriticalSection(&shared.section));
  LeaveCriticalSection(&shared.section);
  DeleteCriticalSection(&shared.section);
}

TEST(Interlocked, ExchangesReturnThePreviousValue) {
  LONG value = 5;
  EXPECT_EQ(InterlockedExchange(&value, 9), 5);
  EXPECT_EQ(InterlockedCompareExchange(&value, 1, 8), 9);
  EXPECT_EQ(value, 9);
  EXPECT_EQ(InterlockedCompareExchange(&value, 1, 9), 9);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(InterlockedExchangeAdd(&value, 4), 1);
  EXPECT_EQ(value, 5);
  int target = 0;
  PVOID pointer = nullptr;
  EXPECT_EQ(InterlockedCompareExchangePointer(&pointer, &target, nullptr), nullptr);
  EXPECT_EQ(pointer, &target);
}

}  // namespace
