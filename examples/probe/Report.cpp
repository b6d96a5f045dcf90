#include "Report.h"

#include <cstdio>

void Report::record(const std::string& name, const std::string& failure) {
  if (failure.empty()) {
    std::printf("PASS %s\n", name.c_str());
  } else {
    ++failures_;
    std::printf("FAIL %s: %s\n", name.c_str(), failure.c_str());
  }
  std::fflush(stdout);
}

std::string hresultText(HRESULT result) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned int>(result));
  return text;
}

std::string failedCall(const char* call, HRESULT result) { return std::string(call) + " returned " + hresultText(result); }
