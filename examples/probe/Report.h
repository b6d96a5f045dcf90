// The probe's output: one line per check on standard output, "PASS name" or
// "FAIL name: detail", each flushed at once so a crash still leaves what ran before it.
#pragma once

#include <windows.h>

#include <string>

class Report {
 public:
  // An empty failure is a pass.
  void record(const std::string& name, const std::string& failure);
  int failures() const { return failures_; }

 private:
  int failures_ = 0;
};

// "0x80070057", for details.
std::string hresultText(HRESULT result);

// "Name returned 0x...", the detail of a call that failed.
std::string failedCall(const char* call, HRESULT result);
