// Arbitrary text through the effect compiler as the loaders run it: our preprocessor and
// effect-level parser, then glslang (in its own child process) and SPIRV-Cross for every
// shader the text names, all behind the entry that turns any fault into a result. Includes
// resolve nowhere, so no input reaches the file system. A failure must be a documented result
// with well-formed messages, and no blob may outlive its release. The shader cache is off.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "d3dx10/EffectCreation.h"
#include "platform/Testing.h"

namespace {

const char* const sourceName = "fuzz.fx";

void require(bool holds, const char* what, const std::string& detail = std::string()) {
  if (holds) return;
  std::fprintf(stderr, "effect compiler invariant broken: %s\n%s\n", what, detail.c_str());
  std::abort();
}

bool isDigits(const std::string& text, std::size_t begin, std::size_t end) {
  if (begin >= end) return false;
  for (std::size_t i = begin; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

// "kind X1234: text" with kind error or warning.
bool wellFormedBody(const std::string& body) {
  for (const char* kind : {"error X", "warning X"}) {
    const std::size_t length = std::char_traits<char>::length(kind);
    if (body.compare(0, length, kind) == 0) return isDigits(body, length, length + 4) && body.compare(length + 4, 2, ": ") == 0;
  }
  return false;
}

// The body alone, or after "name: " or "name(line,column): ".
bool wellFormedMessage(const std::string& line) {
  if (wellFormedBody(line)) return true;
  for (const char* kind : {": error X", ": warning X"}) {
    const std::size_t at = line.find(kind);
    if (at == std::string::npos || !wellFormedBody(line.substr(at + 2))) continue;
    const std::string place = line.substr(0, at);
    if (place == sourceName) return true;
    const std::size_t open = place.rfind('(');
    const std::size_t comma = place.rfind(',');
    return open != std::string::npos && comma != std::string::npos && open < comma && place.back() == ')' &&
           isDigits(place, open + 1, comma) && isDigits(place, comma + 1, place.size() - 1);
  }
  return false;
}

void checkMessages(ID3D10Blob* blob) {
  const char* bytes = static_cast<const char*>(blob->GetBufferPointer());
  const std::size_t size = blob->GetBufferSize();
  require(size >= 2 && bytes[size - 1] == '\0', "messages are a terminated string");
  const std::string text(bytes, size - 1);
  require(text.back() == '\n' && text.find('\0') == std::string::npos, "messages are lines of text", text);
  bool sawError = false;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    require(wellFormedMessage(line), "each message is one well-formed line", line);
    sawError = sawError || line.find(": error X") != std::string::npos;
    start = end + 1;
  }
  require(sawError, "a failed compile says why", text);
}

}  // namespace

// Each input is compiled, never read back from the shader cache, which would otherwise also
// fill the user's cache folder with a file per input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("TAVRIN_SHADER_CACHE", "0", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::EffectCompileRequest request;
  request.source.name = sourceName;
  request.source.text.assign(reinterpret_cast<const char*>(data), size);
  request.hlslFlags = D3D10_SHADER_ENABLE_STRICTNESS;
  platform::CompiledEffect compiled;
  ID3D10Blob* errors = nullptr;
  const HRESULT result = platform::compileEffectSource(request, nullptr, nullptr, compiled, &errors);
  if (result == S_OK) {
    require(errors == nullptr, "a compile that succeeds gives no messages");
  } else {
    require(result == E_FAIL || result == E_OUTOFMEMORY, "a documented failure");
    if (result == E_FAIL) {
      require(errors != nullptr, "a failed compile gives its messages");
      checkMessages(errors);
    }
  }
  if (errors != nullptr) errors->Release();
  require(platform::testing::liveObjects("ID3D10Blob") == 0, "no blob outlives its release");
  return 0;
}
