// What a program built on the platform's entry saw, printed line by line for EntryPointTest.
#pragma once

#include <dirent.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace entry_report {

// The platform starts its shader compiler's server, a child process, before the program's entry.
inline void compileServer() {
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
  std::printf("compile server: %s\n", children > 0 ? "running" : "none");
}

inline void narrow(const char* name, const char* text) { std::printf("%s: [%s]\n", name, text); }

inline void wide(const char* name, const wchar_t* text) {
  std::setlocale(LC_ALL, "C.UTF-8");
  std::printf("%s: [%ls]\n", name, text);
}

}  // namespace entry_report
