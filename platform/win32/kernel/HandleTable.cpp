#include "win32/kernel/HandleTable.h"

#include <windows.h>

#include <mutex>
#include <unordered_map>

namespace platform {
namespace {

struct Table {
  std::mutex mutex;
  std::unordered_map<ULONG_PTR, std::shared_ptr<KernelObject>> objects;
  // Multiples of four, as Windows hands them out, well clear of the pseudo-handles near -1.
  ULONG_PTR next = 0x100;
};

// Never destroyed, so that threads still running at exit can close their handles.
Table& table() {
  static auto* instance = new Table;
  return *instance;
}

}  // namespace

HANDLE insertHandle(std::shared_ptr<KernelObject> object) {
  Table& handles = table();
  std::lock_guard<std::mutex> lock(handles.mutex);
  const ULONG_PTR value = handles.next;
  handles.next += 4;
  handles.objects.emplace(value, std::move(object));
  return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<KernelObject> lookupHandle(HANDLE handle) {
  Table& handles = table();
  std::lock_guard<std::mutex> lock(handles.mutex);
  const auto found = handles.objects.find(reinterpret_cast<ULONG_PTR>(handle));
  return found == handles.objects.end() ? nullptr : found->second;
}

bool removeHandle(HANDLE handle) {
  std::shared_ptr<KernelObject> closing;
  Table& handles = table();
  {
    std::lock_guard<std::mutex> lock(handles.mutex);
    const auto found = handles.objects.find(reinterpret_cast<ULONG_PTR>(handle));
    if (found == handles.objects.end()) return false;
    closing = std::move(found->second);
    handles.objects.erase(found);
  }
  // Dropping the last reference may close a file descriptor: outside the table's lock.
  closing.reset();
  return true;
}

}  // namespace platform

extern "C" BOOL WINAPI CloseHandle(HANDLE hObject) {
  if (!platform::removeHandle(hObject)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}
