// ID3D11ShaderReflectionConstantBuffer: a constant or texture buffer the shader reads, and
// its variables in declaration order; and the same buffer as an
// ID3D10ShaderReflectionConstantBuffer.
#pragma once

#include <d3d11shader.h>

#include <deque>

#include "common/ShaderBytecode.h"
#include "d3dx10/ReflectionVariable.h"

namespace platform {

class ReflectionConstantBuffer final : public ID3D11ShaderReflectionConstantBuffer {
 public:
  // What a failed lookup hands out: never null, its GetDesc fails.
  static ReflectionConstantBuffer* invalid();

  explicit ReflectionConstantBuffer(const ShaderBufferReflection* buffer);
  ReflectionConstantBuffer(const ReflectionConstantBuffer&) = delete;
  ReflectionConstantBuffer& operator=(const ReflectionConstantBuffer&) = delete;

  HRESULT STDMETHODCALLTYPE GetDesc(D3D11_SHADER_BUFFER_DESC* pDesc) override;
  ID3D11ShaderReflectionVariable* STDMETHODCALLTYPE GetVariableByIndex(UINT Index) override;
  ID3D11ShaderReflectionVariable* STDMETHODCALLTYPE GetVariableByName(LPCSTR Name) override;

  // The variable of that name, or null.
  ReflectionVariable* find(LPCSTR name);
  ID3D10ShaderReflectionConstantBuffer* tenFace() { return &tenFace_; }

 private:
  class TenFace final : public ID3D10ShaderReflectionConstantBuffer {
   public:
    explicit TenFace(ReflectionConstantBuffer& buffer) : buffer_(buffer) {}
    HRESULT STDMETHODCALLTYPE GetDesc(D3D10_SHADER_BUFFER_DESC* pDesc) override;
    ID3D10ShaderReflectionVariable* STDMETHODCALLTYPE GetVariableByIndex(UINT Index) override;
    ID3D10ShaderReflectionVariable* STDMETHODCALLTYPE GetVariableByName(LPCSTR Name) override;

   private:
    ReflectionConstantBuffer& buffer_;
  };

  // The variable at `index`, or the invalid one.
  ReflectionVariable* variable(UINT index);

  const ShaderBufferReflection* buffer_;  // null for the invalid buffer
  std::deque<ReflectionVariable> variables_;
  TenFace tenFace_;
};

}  // namespace platform
