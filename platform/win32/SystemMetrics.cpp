#include "win32/SystemMetrics.h"

#include <SDL.h>
#include <windows.h>

#include <map>

#include "win32/Video.h"

namespace platform {
namespace {

std::map<int, int>& overrides() {
  static std::map<int, int> values;
  return values;
}

}  // namespace

void overrideSystemMetric(int index, int value) { overrides()[index] = value; }

void clearSystemMetricOverrides() { overrides().clear(); }

}  // namespace platform

extern "C" int WINAPI GetSystemMetrics(int nIndex) {
  const auto pinned = platform::overrides().find(nIndex);
  if (pinned != platform::overrides().end()) return pinned->second;
  if (nIndex != SM_CXSCREEN && nIndex != SM_CYSCREEN) return 0;
  SDL_DisplayMode desktop;
  if (!platform::initializeVideo() || SDL_GetDesktopDisplayMode(0, &desktop) != 0) return 0;
  return nIndex == SM_CXSCREEN ? desktop.w : desktop.h;
}
