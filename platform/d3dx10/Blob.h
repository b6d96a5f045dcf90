// ID3D10Blob: a block of bytes, zero-filled when made.
#pragma once

#include <d3d10.h>

#include <string>
#include <vector>

#include "common/ComObject.h"

PLATFORM_INTERFACE(ID3D10Blob, IUnknown);

namespace platform {

class Blob : public ComObject<ID3D10Blob> {
 public:
  static HRESULT create(SIZE_T size, ID3D10Blob** blob);
  // The compiler's messages as a blob: the text and its terminating zero.
  static HRESULT fromText(const std::string& text, ID3D10Blob** blob);

  LPVOID STDMETHODCALLTYPE GetBufferPointer() override { return bytes_.data(); }
  SIZE_T STDMETHODCALLTYPE GetBufferSize() override { return size_; }

 private:
  explicit Blob(SIZE_T size) : bytes_(size == 0 ? 1 : size, 0), size_(size) {}

  std::vector<std::uint8_t> bytes_;
  SIZE_T size_;
};

}  // namespace platform
