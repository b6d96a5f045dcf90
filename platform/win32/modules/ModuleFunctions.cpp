// LoadLibrary, GetProcAddress, FreeLibrary, GetModuleHandle and GetModuleFileName. Every
// module of the platform is part of the program's own image, so each is always loaded: a
// module's handle is the same from every call, and freeing it unloads nothing.
#include <windows.h>

#include <unistd.h>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "common/FaultPoint.h"
#include "win32/kernel/NameCase.h"
#include "win32/kernel/StringOutput.h"
#include "win32/modules/BuiltinModules.h"

namespace {

using platform::ModuleFamily;

HINSTANCE__ programModule;

struct LoadedModule {
  HINSTANCE__ handle;
  const ModuleFamily* family;
};

struct Modules {
  std::mutex mutex;
  std::map<std::string, std::unique_ptr<LoadedModule>> byName;
};

Modules& modules() {
  static Modules instance;
  return instance;
}

// The module a name means: the file name of a path, without case, and with ".dll" assumed
// where no extension is given.
std::string moduleName(const std::string& path) {
  const std::size_t separator = path.find_last_of("\\/");
  std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
  for (char& character : name) character = platform::asciiLower(character);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return name;
  return name.substr(dot) == ".dll" ? name.substr(0, dot) : std::string();
}

bool belongs(const ModuleFamily& family, const std::string& name) {
  if (family.last < family.first) return name == family.name;
  const std::size_t prefix = std::strlen(family.name);
  if (name.compare(0, prefix, family.name) != 0) return false;
  const std::string number = name.substr(prefix);
  for (int version = family.first; version <= family.last; ++version) {
    if (number == std::to_string(version)) return true;
  }
  return false;
}

// The module's handle, or null with ERROR_MOD_NOT_FOUND.
HMODULE find(const std::string& path) {
  const std::string name = moduleName(path);
  const platform::ModuleTable& table = platform::builtinModules();
  for (std::size_t index = 0; index < table.count; ++index) {
    if (!belongs(table.families[index], name)) continue;
    Modules& loaded = modules();
    std::lock_guard<std::mutex> lock(loaded.mutex);
    auto& module = loaded.byName[name];
    if (module == nullptr) module.reset(new LoadedModule{{}, &table.families[index]});
    return &module->handle;
  }
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

const LoadedModule* loadedModule(HMODULE handle) {
  Modules& loaded = modules();
  std::lock_guard<std::mutex> lock(loaded.mutex);
  for (const auto& entry : loaded.byName) {
    if (&entry.second->handle == handle) return entry.second.get();
  }
  return nullptr;
}

template <class Char>
HMODULE load(const Char* name) {
  std::string path;
  if (!platform::pathArgument(name, path)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return find(path);
}

template <class Char>
HMODULE moduleHandle(const Char* name) {
  if (name == nullptr) return &programModule;
  return load(name);
}

std::string executablePath() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

// GetModuleFileName truncates a name that does not fit, terminates it and reports
// ERROR_INSUFFICIENT_BUFFER; every module of the platform lives in the program's file.
template <class Char>
DWORD moduleFileName(HMODULE module, Char* buffer, DWORD size) {
  if (module != nullptr && module != &programModule && loadedModule(module) == nullptr) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  if (buffer == nullptr && size > 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const auto path = platform::asText(executablePath(), Char{});
  if (size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  if (path.size() >= size) {
    path.copy(buffer, size - 1);
    buffer[size - 1] = Char{};
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  path.copy(buffer, path.size());
  buffer[path.size()] = Char{};
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(path.size());
}

}  // namespace

extern "C" HMODULE WINAPI LoadLibraryA(LPCSTR lpLibFileName) { return load(lpLibFileName); }
extern "C" HMODULE WINAPI LoadLibraryW(LPCWSTR lpLibFileName) { return load(lpLibFileName); }
extern "C" HMODULE WINAPI LoadLibraryExA(LPCSTR lpLibFileName, HANDLE, DWORD) { return load(lpLibFileName); }
extern "C" HMODULE WINAPI LoadLibraryExW(LPCWSTR lpLibFileName, HANDLE, DWORD) { return load(lpLibFileName); }

extern "C" BOOL WINAPI FreeLibrary(HMODULE hLibModule) {
  if (loadedModule(hLibModule) == nullptr) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return FALSE;
  }
  return TRUE;
}

extern "C" FARPROC WINAPI GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
  const LoadedModule* module = loadedModule(hModule);
  if (module == nullptr) {
    // The program's own module (null names it too) exports nothing by name here.
    SetLastError(hModule == nullptr || hModule == &programModule ? ERROR_PROC_NOT_FOUND : ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  // Exports are found by name only: an ordinal (a value below 65536) names none of them.
  if (lpProcName != nullptr && !IS_INTRESOURCE(lpProcName)) {
    for (std::size_t index = 0; index < module->family->exportCount; ++index) {
      if (std::strcmp(module->family->exports[index].name, lpProcName) == 0) return module->family->exports[index].address;
    }
  }
  SetLastError(ERROR_PROC_NOT_FOUND);
  return nullptr;
}

extern "C" HMODULE WINAPI GetModuleHandleW(LPCWSTR lpModuleName) {
  PLATFORM_FAULT_POINT_OR("GetModuleHandleW", nullptr);
  return moduleHandle(lpModuleName);
}

extern "C" HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName) { return moduleHandle(lpModuleName); }

extern "C" DWORD WINAPI GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
  return moduleFileName(hModule, lpFilename, nSize);
}
extern "C" DWORD WINAPI GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize) {
  return moduleFileName(hModule, lpFilename, nSize);
}
