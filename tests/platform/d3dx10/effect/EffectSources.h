// What the effect tests share: compiling effect text without a device, reading the test
// effects and making them on a device, and an in-memory include handler.
#pragma once

#include <d3d10.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "d3dx10/hlsl/CompileMessages.h"
#include "d3dx10/shader/CompiledEffect.h"

namespace effects::test {

struct Compiled {
  bool ok = false;
  std::string messages;
  platform::CompiledEffect effect;

  const platform::GlobalVariable* variable(const std::string& name) const;
};

struct CompileOptions {
  std::string name = "test.fx";
  unsigned hlslFlags = D3D10_SHADER_ENABLE_STRICTNESS;
  std::vector<std::pair<std::string, std::string>> defines;
  ID3D10Include* include = nullptr;  // null: includes resolve next to `path`
  std::string path;                  // where the source is on disk, if anywhere
  std::string profile = "fx_4_0";
};

Compiled compile(const std::string& source, const CompileOptions& options = CompileOptions{});
Compiled compileFile(const std::string& path, CompileOptions options = CompileOptions{});

std::string readFile(const std::string& path);
std::string dataPath(const std::string& name);
// The effect of the file at `path` on `device`; null, after a test failure that gives the
// compiler's messages, when it cannot be made.
ID3D10Effect* loadEffectFile(ID3D10Device* device, const std::string& path);
std::string textureEffectPath();

// The "file(line,column): error" messages of a compile, one per entry.
std::vector<std::string> lines(const std::string& text);

// Serves includes from memory and records what the compiler asked for.
class MemoryInclude : public ID3D10Include {
 public:
  std::map<std::string, std::string> files;
  std::vector<std::pair<std::string, LPCVOID>> opened;  // name and parent data, in order
  int open = 0;                                         // files not closed yet

  HRESULT STDMETHODCALLTYPE Open(D3D10_INCLUDE_TYPE type, LPCSTR name, LPCVOID parent, LPCVOID* data,
                                 UINT* bytes) override;
  HRESULT STDMETHODCALLTYPE Close(LPCVOID data) override;
};

}  // namespace effects::test
