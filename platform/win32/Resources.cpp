// The system icons and the stock GDI objects, whose handles are distinct, stable and non-null
// (the layer draws none of them itself), and the resources programs do not carry. Cursors are
// Cursor.cpp's.
#include <windows.h>

#include <iterator>

#include "common/FaultPoint.h"
#include "win32/StockObjects.h"

namespace {

constexpr WORD systemIcons[] = {32512, 32513, 32514, 32515, 32516, 32517, 32518};
HICON__ iconHandles[std::size(systemIcons)];

constexpr int stockObjectCount = DC_PEN + 1;
int stockObjects[stockObjectCount];

// Index of `name` among the system icons, or -1. Resources of a module other than the system's
// do not exist here: programs carry no resource section on this platform.
int systemIconIndex(HINSTANCE instance, const void* name) {
  if (instance != nullptr || !IS_INTRESOURCE(name)) return -1;
  const WORD id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
  for (std::size_t index = 0; index < std::size(systemIcons); ++index) {
    if (systemIcons[index] == id) return static_cast<int>(index);
  }
  return -1;
}

}  // namespace

extern "C" HICON WINAPI LoadIconW(HINSTANCE hInstance, LPCWSTR lpIconName) {
  PLATFORM_FAULT_POINT_OR("LoadIconW", nullptr);
  const int index = systemIconIndex(hInstance, lpIconName);
  if (index < 0) {
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
  }
  return &iconHandles[index];
}

// Programs have no icons of their own here, so no name needs converting.
extern "C" HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName) {
  return IS_INTRESOURCE(lpIconName) ? LoadIconW(hInstance, reinterpret_cast<LPCWSTR>(lpIconName))
                                    : LoadIconW(hInstance, L"");
}

namespace platform {

bool isStockObject(HGDIOBJ object) {
  return object >= static_cast<void*>(stockObjects) && object < static_cast<void*>(stockObjects + stockObjectCount);
}

}  // namespace platform

extern "C" HGDIOBJ WINAPI GetStockObject(int i) {
  PLATFORM_FAULT_POINT_OR("GetStockObject", nullptr);
  // 9 was never assigned.
  if (i < 0 || i >= stockObjectCount || i == 9) return nullptr;
  return &stockObjects[i];
}

// Programs carry no resource section on this platform, so no resource is ever found.
extern "C" HRSRC WINAPI FindResourceW(HMODULE, LPCWSTR, LPCWSTR) {
  SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
  return nullptr;
}

extern "C" HRSRC WINAPI FindResourceA(HMODULE, LPCSTR, LPCSTR) {
  SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
  return nullptr;
}

extern "C" HGLOBAL WINAPI LoadResource(HMODULE, HRSRC) {
  SetLastError(ERROR_INVALID_HANDLE);
  return nullptr;
}

extern "C" LPVOID WINAPI LockResource(HGLOBAL) { return nullptr; }

extern "C" DWORD WINAPI SizeofResource(HMODULE, HRSRC) {
  SetLastError(ERROR_INVALID_HANDLE);
  return 0;
}
