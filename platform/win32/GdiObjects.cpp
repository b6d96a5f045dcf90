// Regions and DeleteObject. Nothing draws with a region here; a program makes one to hand to
// a call (DwmEnableBlurBehindWindow) and deletes it, so a region keeps its rectangle only.
#include <windows.h>

#include <map>
#include <memory>
#include <mutex>

#include "win32/StockObjects.h"

namespace {

struct Region {
  HRGN__ handle;
  RECT bounds;
};

struct Regions {
  std::mutex mutex;
  std::map<HRGN, std::unique_ptr<Region>> live;
};

Regions& regions() {
  static Regions instance;
  return instance;
}

}  // namespace

extern "C" HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2) {
  auto region = std::make_unique<Region>(Region{{}, {x1, y1, x2, y2}});
  const HRGN handle = &region->handle;
  std::lock_guard<std::mutex> lock(regions().mutex);
  regions().live.emplace(handle, std::move(region));
  return handle;
}

// Deleting a stock object is harmless and succeeds, as documented; an unknown handle fails.
extern "C" BOOL WINAPI DeleteObject(HGDIOBJ ho) {
  if (platform::isStockObject(ho)) return TRUE;
  std::lock_guard<std::mutex> lock(regions().mutex);
  return regions().live.erase(static_cast<HRGN>(ho)) == 1 ? TRUE : FALSE;
}
