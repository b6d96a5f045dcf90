#include "d3dx10/EffectPackageCompilation.h"

#include <cstring>
#include <utility>
#include <vector>

#include "d3dx10/Blob.h"
#include "d3dx10/EffectCreation.h"
#include "d3dx10/IncludeRecording.h"

namespace platform {

EffectCompileRequest packageRequest(const EffectPackage& package) {
  EffectCompileRequest request;
  request.source.name = package.name;
  request.source.text = package.text;
  request.defines = package.defines;
  request.hlslFlags = package.hlslFlags;
  request.fxFlags = package.fxFlags;
  return request;
}

HRESULT compileEffectPackage(std::string name, std::string text, const D3D10_SHADER_MACRO* defines,
                             ID3D10Include* include, UINT hlslFlags, UINT fxFlags, ID3D10Blob** compiledEffect,
                             ID3D10Blob** errors) {
  EffectPackage package;
  package.name = std::move(name);
  package.text = std::move(text);
  for (const D3D10_SHADER_MACRO* macro = defines; macro != nullptr && macro->Name != nullptr; ++macro) {
    package.defines.emplace_back(macro->Name, macro->Definition != nullptr ? macro->Definition : "1");
  }
  package.hlslFlags = hlslFlags;
  package.fxFlags = fxFlags;
  // Without a handler, the recording has nothing to give: includes fail.
  IncludeRecording recording(include);
  EffectCompileRequest request = packageRequest(package);
  CompiledEffect compiled;
  HRESULT result = compileEffectSource(request, nullptr, &recording, compiled, errors);
  if (FAILED(result)) return result;
  package.includes = recording.files();
  const std::vector<std::uint8_t> bytes = package.write();
  result = Blob::create(bytes.size(), compiledEffect);
  if (SUCCEEDED(result)) std::memcpy((*compiledEffect)->GetBufferPointer(), bytes.data(), bytes.size());
  return result;
}

}  // namespace platform
