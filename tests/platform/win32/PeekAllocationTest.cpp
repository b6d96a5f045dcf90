// The main loop polls PeekMessageW between frames; with nothing waiting that call must not
// allocate, neither through C++ nor through SDL.
#include <SDL.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* allocate(std::size_t size) {
  if (counting) ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

SDL_malloc_func sdlMalloc;
SDL_calloc_func sdlCalloc;
SDL_realloc_func sdlRealloc;
SDL_free_func sdlFree;

void* SDLCALL countedMalloc(size_t size) {
  if (counting) ++allocations;
  return sdlMalloc(size);
}
void* SDLCALL countedCalloc(size_t count, size_t size) {
  if (counting) ++allocations;
  return sdlCalloc(count, size);
}
void* SDLCALL countedRealloc(void* memory, size_t size) {
  if (counting) ++allocations;
  return sdlRealloc(memory, size);
}

LRESULT CALLBACK plainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST(EmptyQueue, PeekingAllocatesNothing) {
  SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
  ASSERT_EQ(SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, sdlFree), 0);

  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = plainProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"Polled";
  ASSERT_NE(RegisterClassExW(&windowClass), 0);
  const HWND window = CreateWindowExW(0, L"Polled", L"Polled", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                                      nullptr, windowClass.hInstance, nullptr);
  ASSERT_NE(window, nullptr);
  MSG msg{};
  // The first calls may still take the events of showing the window (and paint it).
  for (int call = 0; call < 100; ++call) {
    if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }

  counting = true;
  int taken = 0;
  for (int call = 0; call < 10000; ++call) taken += PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) ? 1 : 0;
  counting = false;

  EXPECT_EQ(taken, 0) << "the queue was meant to be empty";
  EXPECT_EQ(allocations.load(), 0);
  DestroyWindow(window);
  UnregisterClassW(L"Polled", windowClass.hInstance);
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
