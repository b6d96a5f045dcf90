// What a program built on the platform's entry saw, printed line by line for EntryPointTest.
#pragma once

#include <dirent.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace entry_report {

// The platform starts its shader compiler's server, a child process, before the program's entry,
// and ends it after.
inline void compileServer(const char* label = "compile server") {
  int children = 0;
  DIR* processes = opendir("/proc");
  while (dirent* process = readdir(processes)) {
    const std::string stat = std::string("/proc/") + process->d_name + "/stat";
    FILE* file = std::fopen(stat.c_str(), "r");
    if (file == nullptr) continue;
    int pid = 0;
    int parent = 0;
    if (std::fscanf(file, "%d %*s %*c %d", &pid, &parent) == 2 && parent == getpid()) ++children;
    std::fclose(file);
  }
  closedir(processes);
  std::printf("%s: %s\n", label, children > 0 ? "running" : "none");
}

// Registered before main() runs, so it runs after the static objects made since have gone, the
// platform's among them.
inline const bool reportsAfterExit = std::atexit([] { compileServer("compile server after exit"); }) == 0;

inline void narrow(const char* name, const char* text) { std::printf("%s: [%s]\n", name, text); }

inline void wide(const char* name, const wchar_t* text) {
  std::setlocale(LC_ALL, "C.UTF-8");
  std::printf("%s: [%ls]\n", name, text);
}

}  // namespace entry_report
