#include "common/LiveObjects.h"

#include <map>
#include <mutex>

namespace platform {
namespace {

std::mutex& lock() {
  static std::mutex mutex;
  return mutex;
}

std::map<std::string, int, std::less<>>& counts() {
  static std::map<std::string, int, std::less<>> table;
  return table;
}

}  // namespace

void LiveObjects::created(const char* kind) {
  std::lock_guard<std::mutex> guard(lock());
  auto found = counts().find(std::string_view(kind));
  if (found == counts().end()) found = counts().emplace(kind, 0).first;
  ++found->second;
}

void LiveObjects::destroyed(const char* kind) {
  std::lock_guard<std::mutex> guard(lock());
  auto found = counts().find(std::string_view(kind));
  if (found != counts().end()) --found->second;
}

int LiveObjects::count(const std::string& kind) {
  std::lock_guard<std::mutex> guard(lock());
  auto found = counts().find(kind);
  return found == counts().end() ? 0 : found->second;
}

int LiveObjects::total() {
  std::lock_guard<std::mutex> guard(lock());
  int sum = 0;
  for (const auto& entry : counts()) sum += entry.second;
  return sum;
}

}  // namespace platform
