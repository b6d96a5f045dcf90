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

// The metrics of a 96-dpi desktop that do not depend on the display.
constexpr struct {
  int index;
  int value;
} fixedMetrics[] = {
    {SM_CXVSCROLL, 17},    {SM_CYHSCROLL, 17},     {SM_CYCAPTION, 23},     {SM_CXBORDER, 1},
    {SM_CYBORDER, 1},      {SM_CXDLGFRAME, 3},     {SM_CYDLGFRAME, 3},     {SM_CXICON, 32},
    {SM_CYICON, 32},       {SM_CXCURSOR, 32},      {SM_CYCURSOR, 32},      {SM_CYMENU, 20},
    {SM_MOUSEPRESENT, 1},  {SM_SWAPBUTTON, 0},     {SM_CXMIN, 136},        {SM_CYMIN, 39},
    {SM_CXSIZE, 36},       {SM_CYSIZE, 22},        {SM_CXFRAME, 4},        {SM_CYFRAME, 4},
    {SM_CXMINTRACK, 136},  {SM_CYMINTRACK, 39},    {SM_CXDOUBLECLK, 4},    {SM_CYDOUBLECLK, 4},
    {SM_CMOUSEBUTTONS, 5}, {SM_CXEDGE, 2},         {SM_CYEDGE, 2},         {SM_CYSMCAPTION, 23},
    {SM_MOUSEWHEELPRESENT, 1}, {SM_CXPADDEDBORDER, 4},
};

int displayMetric(int index) {
  SDL_DisplayMode desktop;
  if (!platform::initializeVideo() || SDL_GetDesktopDisplayMode(0, &desktop) != 0) return 0;
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CXMAXIMIZED:
    case SM_CXVIRTUALSCREEN:
      return desktop.w;
    case SM_CYSCREEN:
    case SM_CYMAXIMIZED:
    case SM_CYVIRTUALSCREEN:
      return desktop.h;
    case SM_CYFULLSCREEN:
      return desktop.h - GetSystemMetrics(SM_CYCAPTION);
    case SM_CMONITORS:
      return SDL_GetNumVideoDisplays();
    default:
      return 0;
  }
}

}  // namespace

void overrideSystemMetric(int index, int value) { overrides()[index] = value; }

void clearSystemMetricOverrides() { overrides().clear(); }

}  // namespace platform

extern "C" int WINAPI GetSystemMetrics(int nIndex) {
  const auto pinned = platform::overrides().find(nIndex);
  if (pinned != platform::overrides().end()) return pinned->second;
  for (const auto& metric : platform::fixedMetrics) {
    if (metric.index == nIndex) return metric.value;
  }
  return platform::displayMetric(nIndex);
}

extern "C" UINT WINAPI GetDoubleClickTime(void) { return 500; }
