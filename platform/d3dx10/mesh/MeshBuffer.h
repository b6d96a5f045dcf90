// ID3DX10MeshBuffer: a block of a mesh's data in memory, mapped in place.
#pragma once

#include <d3dx10mesh.h>

#include <cstdint>
#include <vector>

#include "common/ComObject.h"
#include "common/ComPtr.h"

PLATFORM_INTERFACE(ID3DX10MeshBuffer, IUnknown);

namespace platform {

class MeshBuffer : public ComObject<ID3DX10MeshBuffer> {
 public:
  // Zero-filled; empty when memory runs out.
  static ComPtr<MeshBuffer> create(std::size_t size);

  HRESULT STDMETHODCALLTYPE Map(void** ppData, SIZE_T* pSize) override;
  HRESULT STDMETHODCALLTYPE Unmap() override { return S_OK; }
  SIZE_T STDMETHODCALLTYPE GetSize() override { return bytes_.size(); }

  std::uint8_t* data() { return bytes_.data(); }

 private:
  explicit MeshBuffer(std::size_t size) : bytes_(size, 0) {}

  std::vector<std::uint8_t> bytes_;
};

}  // namespace platform
