// The runtime's case-blind comparisons and strdup: ASCII letters compare as lowercase, as
// the runtime does in the "C" locale.
#include <windows.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

int lowered(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
}

}  // namespace

extern "C" int _strnicmp(const char* string1, const char* string2, size_t count) {
  if (string1 == nullptr || string2 == nullptr) {
    errno = EINVAL;
    return INT_MAX;
  }
  for (size_t index = 0; index < count; ++index) {
    const int difference = lowered(string1[index]) - lowered(string2[index]);
    if (difference != 0 || string1[index] == '\0') return difference;
  }
  return 0;
}

extern "C" int _stricmp(const char* string1, const char* string2) { return _strnicmp(string1, string2, SIZE_MAX); }

extern "C" char* _strdup(const char* strSource) {
  if (strSource == nullptr) return nullptr;
  const size_t size = std::strlen(strSource) + 1;
  char* copy = static_cast<char*>(std::malloc(size));
  if (copy != nullptr) std::memcpy(copy, strSource, size);
  return copy;
}
