#include "EffectSources.h"

#include <fstream>
#include <sstream>

#include <d3dx10.h>
#include <gtest/gtest.h>

#include "d3dx10/shader/EffectCompiler.h"
#include "d3dx10/hlsl/FileIncludeResolver.h"
#include "d3dx10/hlsl/HandlerIncludeResolver.h"

namespace effects::test {

const platform::GlobalVariable* Compiled::variable(const std::string& name) const {
  for (const platform::GlobalVariable& candidate : effect.syntax.variables) {
    if (candidate.name == name) return &candidate;
  }
  return nullptr;
}

Compiled compile(const std::string& source, const CompileOptions& options) {
  platform::EffectCompileRequest request;
  request.source.name = options.name;
  request.source.path = options.path;
  request.source.text = source;
  request.defines = options.defines;
  request.profile = options.profile;
  request.hlslFlags = options.hlslFlags;
  platform::FileIncludeResolver files;
  platform::NoIncludeResolver none;
  platform::HandlerIncludeResolver handler(options.include);
  request.includes = options.include != nullptr ? static_cast<platform::IncludeResolver*>(&handler)
                     : options.path.empty()     ? static_cast<platform::IncludeResolver*>(&none)
                                                : static_cast<platform::IncludeResolver*>(&files);
  Compiled result;
  platform::CompileMessages messages;
  result.ok = platform::EffectCompiler::compile(request, messages, result.effect);
  result.messages = messages.text();
  return result;
}

Compiled compileFile(const std::string& path, CompileOptions options) {
  options.name = path;
  options.path = path;
  return compile(readFile(path), options);
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // An unreadable fixture would compile as an empty effect and pass for the wrong reason.
  if (!file) ADD_FAILURE() << "cannot read the test file " << path;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string dataPath(const std::string& name) { return std::string(TAVRIN_EFFECT_DATA) + "/" + name; }

ID3D10Effect* loadEffectFile(ID3D10Device* device, const std::string& path) {
  ID3D10Effect* effect = nullptr;
  ID3D10Blob* errors = nullptr;
  const HRESULT result = D3DX10CreateEffectFromFileW(std::wstring(path.begin(), path.end()).c_str(), nullptr, nullptr,
                                                     "fx_4_0", 0, 0, device, nullptr, nullptr, &effect, &errors,
                                                     nullptr);
  EXPECT_EQ(result, S_OK) << (errors != nullptr ? static_cast<const char*>(errors->GetBufferPointer()) : path);
  if (errors != nullptr) errors->Release();
  return effect;
}

std::string textureEffectPath() { return TAVRIN_TEXTURE_EFFECT; }

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) result.push_back(line);
  return result;
}

HRESULT MemoryInclude::Open(D3D10_INCLUDE_TYPE, LPCSTR name, LPCVOID parent, LPCVOID* data, UINT* bytes) {
  opened.emplace_back(name, parent);
  const auto found = files.find(name);
  if (found == files.end()) return E_FAIL;
  *data = found->second.data();
  *bytes = static_cast<UINT>(found->second.size());
  ++open;
  return S_OK;
}

HRESULT MemoryInclude::Close(LPCVOID) {
  --open;
  return S_OK;
}

}  // namespace effects::test
