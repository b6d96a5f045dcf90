// Waiting for the data of a query or predicate: GetData flushes the device and answers S_FALSE
// until the work before End has been done.
#pragma once

#include <d3d10.h>

#include <chrono>
#include <string>
#include <thread>

#include "Report.h"

template <typename Data>
std::string waitForData(ID3D10Asynchronous* query, Data& data) {
  if (query->GetDataSize() != sizeof data) {
    return "GetDataSize is " + std::to_string(query->GetDataSize()) + ", expected " + std::to_string(sizeof data);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    const HRESULT result = query->GetData(&data, sizeof data, 0);
    if (result == S_OK) return {};
    if (result != S_FALSE) return failedCall("GetData", result);
    if (std::chrono::steady_clock::now() > deadline) return "GetData still answered S_FALSE after 10 s";
    std::this_thread::yield();
  }
}
