// The modules the platform stands in for, which LoadLibrary finds without a file: each is a
// name (or a family of numbered names) and the functions it exports by name. The loader lives
// here; the table itself is defined by the modules/ folder above every layer whose functions
// it lists.
#pragma once

#include <winbase.h>

#include <cstddef>

namespace platform {

struct ModuleExport {
  const char* name;
  FARPROC address;
};

struct ModuleFamily {
  // The lower-case name without ".dll"; for a numbered family, what precedes the number.
  const char* name;
  // A numbered family is named name + first .. name + last ("d3dx10_33" .. "d3dx10_43");
  // a single module has last < first.
  int first;
  int last;
  const ModuleExport* exports;
  std::size_t exportCount;
};

struct ModuleTable {
  const ModuleFamily* families;
  std::size_t count;
};

const ModuleTable& builtinModules();

// Casts an exported function to what GetProcAddress hands out, by way of the generic
// function pointer type that compilers accept any function cast through.
template <class Function>
FARPROC exported(Function* function) {
  return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(function));
}

}  // namespace platform
